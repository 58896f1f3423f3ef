#!/usr/bin/env python3
"""Writes content/templates/Arena.json: the mission arena level (ground, walls,
cover, ramps, a ladder tower) with colliders for physics and the navmesh.
Run from the repository root; the output is committed."""
from contentfile import write
import math

M = "assets/materials/"


def block(name, pos, size, material, rot=(0, 0, 0), layer=0, collider=True):
    comps = [{"type": "MeshRenderer", "fields": {"mesh": "Cube", "material": {"asset": M + material + ".json"}}}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": list(pos), "scale": list(size), "components": comps}
    if any(rot):
        o["rotation"] = list(rot)
    if layer:
        o["layer"] = layer
    return o


def ramp(name, foot, length, height, width, yaw):
    # A slab tilted up to `height` over `length`, its low edge at `foot`.
    angle = math.degrees(math.atan2(height, length))
    slab = math.hypot(length, height)
    dx, dz = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
    centre = (foot[0] + dx * length / 2, height / 2 - 0.1, foot[2] + dz * length / 2)
    return block(name, centre, (width, 0.2, slab), "Ramp", rot=(-angle, yaw, 0))


# The ground leaves a 4 x 4 m pit open behind the start of the missions, x -2 ... 2, z -27 ... -23;
# whoever falls in drops into the kill zone.
children = [
    block("Ground", (0, -0.5, 3.5), (60, 1, 53), "Ground"),
    block("Ground South", (0, -0.5, -28.5), (60, 1, 3), "Ground"),
    block("Ground West", (-16, -0.5, -25), (28, 1, 4), "Ground"),
    block("Ground East", (16, -0.5, -25), (28, 1, 4), "Ground"),
    block("Pit Edge North", (0, 0.02, -22.85), (4.6, 0.04, 0.3), "Stripe", collider=False),
    block("Pit Edge South", (0, 0.02, -27.15), (4.6, 0.04, 0.3), "Stripe", collider=False),
    block("Pit Wall", (0, -6, -25), (4, 0.2, 4), "Concrete", collider=False),
    block("Wall North", (0, 2, 30), (60, 4, 1), "Concrete"),
    block("Wall South", (0, 2, -30), (60, 4, 1), "Concrete"),
    block("Wall East", (30, 2, 0), (1, 4, 60), "Concrete"),
    block("Wall West", (-30, 2, 0), (1, 4, 60), "Concrete"),
]
# Cover: crates and barriers spread over the arena.
crates = [(-8, 6), (-9.2, 7.1), (7, 4), (12, -6), (-14, -10), (3, 14), (-3, -16), (18, 12), (-20, 15), (20, -18)]
for i, (x, z) in enumerate(crates):
    children.append(block(f"Crate {i + 1}", (x, 0.6, z), (1.2, 1.2, 1.2), "Crate", rot=(0, (i * 37) % 90, 0)))
barriers = [(0, 8, 0), (-12, 0, 90), (12, 2, 90), (6, -12, 0), (-6, 20, 0)]
for i, (x, z, yaw) in enumerate(barriers):
    children.append(block(f"Barrier {i + 1}", (x, 0.5, z), (4, 1, 0.6), "Barrier", rot=(0, yaw, 0)))
# A platform reached by a ramp on one side and a ladder on the other.
children.append(block("Platform", (16, 1.5, 20), (8, 3, 6), "Concrete"))
children.append(ramp("Ramp", (8.2, 0, 20), 4.0, 3.0, 3, 90))
children.append(block("Ladder", (16, 1.6, 16.85), (1.0, 3.2, 0.2), "Metal"))
# Facing away from the ladder, towards the climber.
children.append({
    "name": "Ladder Volume", "tag": "Ladder", "position": [16, 1.6, 16.3], "rotation": [0, 180, 0],
    "components": [{"type": "BoxCollider", "fields": {"size": [1.2, 3.4, 1.0], "isTrigger": True}},
                   {"type": "LadderVolume"}],
})
children.append(ramp("Ramp South", (-18, 0, -4), 5.0, 1.2, 4, 180))
children.append(block("Ledge", (-18, 0.6, -11), (4, 1.2, 4), "Concrete"))
# Kill zone below the world, in case anything falls through.
children.append({
    "name": "Kill Zone", "tag": "GameOver", "position": [0, -12, 0],
    "components": [{"type": "BoxCollider", "fields": {"size": [200, 2, 200], "isTrigger": True}}],
})
# Lamps.
for i, (x, z) in enumerate([(-10, 10), (10, -10), (14, 18)]):
    children.append(block(f"Lamp Post {i + 1}", (x, 1.5, z), (0.12, 3, 0.12), "Metal", collider=False))
    children.append({
        "name": f"Lamp {i + 1}", "position": [x, 3.1, z],
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": {"asset": M + "LampGlow.json"}}},
            {"type": "Light", "fields": {"type": "Point", "color": [1.0, 0.85, 0.6], "intensity": 1.4, "range": 9}},
            # Old lamps: a slow, uneven flicker.
            {"type": "Lightflicker", "fields": {"minFlickerIntensity": 1.0, "maxFlickerIntensity": 1.6}},
        ],
        "scale": [0.3, 0.3, 0.3],
    })

arena = {"object": {"name": "Arena", "components": [{"type": "NavMeshSurface"}], "children": children}}
write("content/templates/Arena.json", arena)
