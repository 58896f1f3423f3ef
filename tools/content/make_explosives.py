#!/usr/bin/env python3
"""Writes the explosion templates and the projectiles that leave one behind:
content/templates/effects/Explosion.json and SmallBlast.json, and
content/templates/weapons/Grenade.json, Rocket.json, Slug.json and PlasmaBolt.json. The grenade-throw arm of the player
is in explosives_rig.py. Run from the repository root; the outputs are
committed."""
from contentfile import write
from explosives_rig import EXPLOSION, GRENADE, PLASMA, ROCKET, SLUG, SMALL_BLAST
from particles import burst_system

S = "assets/sounds/"
M = "assets/materials/"


def burst(name, count, speed, size, lifetime, colour_min, colour_max, gravity, grow, additive):
    return {"name": name, "components": [burst_system(count, speed, size, lifetime, colour_min, colour_max, gravity,
                                                      radius=0.4, grow=grow, additive=additive, destroy=False)]}


# The object outlives its blast long enough for the sound (2.4 s at pitch 0.9 or more) to finish.
explosion = {"object": {"name": "Explosion", "components": [
    {"type": "AudioSource"},
    {"type": "explosionForce", "fields": {
        "radius": 5, "power": 400, "waitTime": 3, "damage": 150,
        "explodeSounds": [{"asset": S + "explosion_1.json"}, {"asset": S + "explosion_2.json"}]}}],
    "children": [
        burst("Fire", 50, (3, 7), (0.7, 1.4), (0.3, 0.8), [1, 0.45, 0.1, 1], [1, 0.85, 0.35, 1], -0.1, 1.8, True),
        burst("Smoke", 24, (0.5, 2), (1.2, 2.2), (1.5, 2.6), [0.18, 0.17, 0.16, 0.8], [0.4, 0.38, 0.35, 0.9],
              -0.05, 2.5, False),
        {"name": "Glow", "position": [0, 0.8, 0], "components": [
            {"type": "Light", "fields": {"type": "Point", "color": [1, 0.6, 0.25], "intensity": 2, "range": 9}},
            {"type": "Lightflicker", "fields": {"minFlickerIntensity": 0.8, "maxFlickerIntensity": 3}}]}]}}

grenade = {"object": {"name": "Grenade", "scale": [0.12, 0.12, 0.12], "components": [
    {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": {"asset": M + "Metal.json"}}},
    {"type": "SphereCollider", "fields": {"radius": 0.5}},
    {"type": "Rigidbody", "fields": {"mass": 0.4, "drag": 0.2, "angularDrag": 0.5}},
    {"type": "grenade", "fields": {"explosion": {"template": EXPLOSION}, "waitTime": 2}}]}}

rocket = {"object": {"name": "Rocket", "components": [
    {"type": "CapsuleCollider", "fields": {"radius": 0.06, "height": 0.6, "direction": 2}},
    # Flies level; drag keeps the steady push at about 50 m/s.
    {"type": "Rigidbody", "fields": {"mass": 1, "drag": 2, "useGravity": False}},
    {"type": "rocket", "fields": {"speed": 100, "explosion": {"template": EXPLOSION}, "waitTime": 5}}],
    "children": [
        {"name": "Body", "rotation": [90, 0, 0], "scale": [0.12, 0.3, 0.12], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "material": {"asset": M + "Metal.json"}}}]},
        {"name": "Flame", "position": [0, 0, -0.34], "scale": [0.08, 0.08, 0.14], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": {"asset": M + "MuzzleFlash.json"}}}]}]}}

# Where a slug or a plasma bolt lands: a tight burst that hurts only what it hits.
small_blast = {"object": {"name": "Small Blast", "components": [
    {"type": "AudioSource"},
    {"type": "explosionForce", "fields": {
        "radius": 1.2, "power": 120, "waitTime": 2.5, "damage": 60,
        "explodeSounds": [{"asset": S + "explosion_1.json"}, {"asset": S + "explosion_2.json"}]}}],
    "children": [
        burst("Sparks", 24, (2, 5), (0.15, 0.35), (0.2, 0.45), [1, 0.6, 0.2, 1], [1, 0.9, 0.5, 1], 0.3, 1.5, True)]}}


def round_(name, material, size, speed):
    # Self-propelled like the rocket, so it flies straight until it hits something.
    return {"object": {"name": name, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.06}},
        {"type": "Rigidbody", "fields": {"mass": 0.2, "drag": 2, "useGravity": False}},
        {"type": "rocket", "fields": {"speed": speed, "explosion": {"template": SMALL_BLAST}, "waitTime": 3}}],
        "children": [{"name": "Body", "scale": list(size), "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": {"asset": M + material}}}]}]}}


write("content/" + EXPLOSION, explosion)
write("content/" + SMALL_BLAST, small_blast)
write("content/" + SLUG, round_("Slug", "Metal.json", (0.06, 0.06, 0.12), 30))
write("content/" + PLASMA, round_("Plasma Bolt", "LampGlow.json", (0.1, 0.1, 0.2), 25))
write("content/" + GRENADE, grenade)
write("content/" + ROCKET, rocket)
