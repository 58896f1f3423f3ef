#!/usr/bin/env python3
"""Writes content/templates/Zombie.json and Crawler.json, the common enemies.
Run from the repository root; the outputs are committed."""
from contentfile import write


def zombie(name, rig, collider):
    return {"object": {"name": name, "tag": "Enemy", "layer": 9, "components": [
        {"type": "Animator", "fields": {"controller": {"asset": "animators/Zombie.json"}}},
        {"type": "CharacterRig", "fields": {"kind": rig}},
        {"type": "CapsuleCollider", "fields": collider},
        {"type": "ZombiesManger"},
    ]}}


write("content/templates/Zombie.json", zombie("Zombie", "Zombie", {"center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}))
write("content/templates/Crawler.json", zombie("Crawler", "Crawler", {"center": [0, 0.3, 0], "radius": 0.3, "height": 0.6}))
