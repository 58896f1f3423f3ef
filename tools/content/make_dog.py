#!/usr/bin/env python3
"""Writes the hostile dog: content/templates/Dog.json, its animator graph
content/animators/Dog.json and the floating damage number
content/templates/DamageText.json. Run from the repository root; the outputs
are committed."""
from functools import partial

from contentfile import write
from enemyparts import hit_box

hit_box = partial(hit_box, hit_point="BasicHitPoint")

S = "assets/sounds/"
AUDIO = 1

# One movement style per BasicAI.AIType, in its order: chase speed (m/s) and
# the straight-line distance at which the dog stops and bites (m).
STYLES = [("Simple", 3.0, 1.3), ("Hide", 3.5, 1.3), ("Injured", 3.0, 1.2),
          ("Run", 5.5, 1.4), ("RunFast", 7.0, 1.6), ("Jump", 6.0, 1.5)]

# The bite lands this far into each loop of the bite state.
BITE_LENGTH, BITE_LANDS = 0.8, 0.35
# The flinch stops the dog for the whole "Hit" state; the brain waits the same 0.65 s.
HIT_LENGTH = 0.65


def state_is(value):
    return [{"parameter": "State", "mode": "Equals", "threshold": value}]


def animator():
    hit = {"parameter": "Hit", "mode": "If"}
    moves = [("Idle", "Run", 1, 0.15), ("Idle", "Bite", 2, 0.1), ("Run", "Bite", 2, 0.1), ("Run", "Idle", 0, 0.2),
             ("Bite", "Run", 1, 0.1), ("Bite", "Idle", 0, 0.2)]
    transitions = [{"from": "*", "to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "If"}]}]
    # Dead has no way out, so a flinch asked for in the killing frame never plays.
    transitions += [{"from": s, "to": "Hit", "conditions": [hit]} for s in ("Idle", "Run", "Bite")]
    transitions += [{"from": "Hit", "to": to, "hasExitTime": True, "exitTime": 1, "conditions": state_is(v)}
                    for to, v in (("Bite", 2), ("Run", 1))]
    transitions += [{"from": "Hit", "to": "Idle", "hasExitTime": True, "exitTime": 1}]
    transitions += [{"from": a, "to": b, "duration": d, "conditions": state_is(v)} for a, b, v, d in moves]
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Type", "type": "Float"}, {"name": "State", "type": "Int"},
                       {"name": "IsDead", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 2, "loop": True},
            {"name": "Run", "length": 0.5, "loop": True},
            {"name": "Bite", "length": BITE_LENGTH, "loop": True,
             "events": [{"time": BITE_LANDS, "handler": "OnDamage"}]},
            {"name": "Hit", "length": HIT_LENGTH, "events": [
                {"time": 0, "handler": "OnHit", "arg": "Int", "int": 1},
                {"time": HIT_LENGTH, "handler": "OnHit", "arg": "Int", "int": 0}]},
            {"name": "Dead", "length": 1.2},
        ], "transitions": transitions}]}}


dog = {"object": {"name": "Dog", "tag": "Enemy", "layer": 0, "components": [
    # The brain enables the agent when the chase begins; it brakes to rest inside every style's bite range.
    {"type": "NavMeshAgent", "enabled": False, "fields": {
        "speed": 5.5, "acceleration": 24, "angularSpeed": 540, "stoppingDistance": 1.1, "radius": 0.35,
        "height": 0.9}},
    {"type": "Animator", "fields": {"controller": {"asset": "animators/Dog.json"}}},
    {"type": "CharacterRig", "fields": {"kind": "Dog"}},
    {"type": "AudioSource", "id": AUDIO},
    {"type": "BasicAI", "fields": {
        "IsAlert": True,
        "syncFollow": [{"name": n, "animationIndex": i, "agentSpeed": v, "attackRange": r}
                       for i, (n, v, r) in enumerate(STYLES)],
        "damageTextTemplate": {"template": "templates/DamageText.json"},
        "audioSource": AUDIO,
        # The only dog sound there is so far serves both the bite and the yelp.
        "attackSounds": [{"asset": S + "dog_bark.json"}], "hitSounds": [{"asset": S + "dog_bark.json"}]}},
], "children": [
    # Boxes around the rig's standing pose (body at 0.55 m, head forward of it).
    hit_box("Head", "Head", [0, 0.72, 0.5], [0.26, 0.3, 0.42]),
    hit_box("Body", "Chest", [0, 0.56, -0.02], [0.34, 0.34, 0.84]),
    hit_box("Legs", "Leg", [0, 0.2, 0], [0.3, 0.4, 0.78]),
]}}

damage_text = {"object": {"name": "Damage Text", "components": [
    {"type": "WorldText", "fields": {"text": "0", "fontSize": 30, "color": [1, 0.95, 0.7, 1], "bold": True}}]}}

write("content/animators/Dog.json", animator())
write("content/templates/Dog.json", dog)
write("content/templates/DamageText.json", damage_text)
