#!/usr/bin/env python3
"""Writes content/templates/Boss.json, the boss. Run from the repository root;
the output is committed."""
from contentfile import write

write("content/templates/Boss.json", {"object": {"name": "Boss", "tag": "Enemy", "layer": 9, "components": [
    {"type": "Animator", "fields": {"controller": {"asset": "animators/Zombie.json"}}},
    {"type": "CharacterRig", "fields": {"kind": "BossAxe"}},
    {"type": "CapsuleCollider", "fields": {"center": [0, 1.2, 0], "radius": 0.6, "height": 2.4}},
    {"type": "BossManager"},
]}})
