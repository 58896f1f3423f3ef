#!/usr/bin/env python3
"""Writes the player's companion dog: content/templates/Wolf.json and its
animator graph content/animators/Wolf.json. The gameplay scene places the same
object through wolf_rig.wolf(). Run from the repository root; the outputs are
committed."""
from contentfile import write
from wolf_rig import ANIMATOR, TEMPLATE, dog_object

# The bite effect shows this far into the bite (graph seconds; the run leaves
# the animator at 2.5 times speed, so about 0.1 s after the pin).
BITE_LENGTH, BITE_EFFECT_AT = 0.6, 0.25


def state_is(value):
    return [{"parameter": "State", "mode": "Equals", "threshold": value}]


def animator():
    moves = [("Idle", "Run", 1, 0.15), ("Idle", "Bite", 2, 0.1), ("Run", "Bite", 2, 0.1), ("Run", "Idle", 0, 0.2),
             ("Bite", "Run", 1, 0.1), ("Bite", "Idle", 0, 0.2)]
    transitions = [{"from": "*", "to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "If"}]}]
    transitions += [{"from": a, "to": b, "duration": d, "conditions": state_is(v)} for a, b, v, d in moves]
    return {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "State", "type": "Int"}, {"name": "IsDead", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 2, "loop": True},
            {"name": "Run", "length": 0.5, "loop": True},
            {"name": "Bite", "length": BITE_LENGTH, "events": [{"time": BITE_EFFECT_AT, "handler": "OnEffect"}]},
            {"name": "Dead", "length": 1.2},
        ], "transitions": transitions}]}}


write("content/" + ANIMATOR, animator())
write("content/" + TEMPLATE, {"object": dog_object({"source": 1, "mouth": 2})})
