#!/usr/bin/env python3
"""Writes content/templates/Dog.json, the hostile dog. Run from the repository
root; the output is committed."""
from contentfile import write


write("content/templates/Dog.json", {"object": {"name": "Dog", "tag": "Enemy", "layer": 9, "components": [
    {"type": "Animator", "fields": {"controller": {"asset": "animators/Zombie.json"}}},
    {"type": "CharacterRig", "fields": {"kind": "Dog"}},
    {"type": "CapsuleCollider", "fields": {"center": [0, 0.45, 0], "radius": 0.3, "height": 0.9, "direction": 2}},
    {"type": "BasicAI"},
]}})
