#!/usr/bin/env python3
"""Writes the common enemies: the animator graph content/animators/ZombieBrain.json
and the templates content/templates/Zombie.json (a walker), RagdollZombie.json
(a walker that dies as a ragdoll) and Crawler.json.
The graph and the templates share the names of the strike states here. Run from
the repository root; the outputs are committed."""
from functools import partial

from contentfile import write
from enemyparts import HIT_LAYER, cond, go, hit_box, state

hit_box = partial(hit_box, hit_point="ZombieHitPoint")

S = "assets/sounds/"

# --- the animator graph -----------------------------------------------------------

# Walking gaits: "FollowType" above this plays the run cycle.
RUN_FROM = 9.5
# name, length (s), damage window (fractions of a loop), damage (player hit points of 1000)
STRIKES = [("Strike1", 1.0, 0.4, 0.6, 10), ("Strike2", 1.2, 0.45, 0.6, 15), ("Strike3", 0.9, 0.4, 0.55, 20)]


def param(name, kind):
    return {"name": name, "type": kind}


def on_hit(time, value):
    return {"time": time, "handler": "OnHit", "arg": "Int", "int": value}


CHASING = cond("Type", "Equals", 1)


def flinches(src):
    # Hits are taken only from standing states: a pending trigger never reaches the dead.
    return [go(src, "Hit1", cond("HitTrigger", "If"), cond("HitType", "Less", 1.5), duration=0.1),
            go(src, "Hit2", cond("HitTrigger", "If"), cond("HitType", "Greater", 1.5), duration=0.1),
            go(src, "HitBack", cond("HitBack", "If"), duration=0.1)]


def strikes(src):
    kinds = [[cond("AttackType", "Less", 1.5)],
             [cond("AttackType", "Greater", 1.5), cond("AttackType", "Less", 2.5)],
             [cond("AttackType", "Greater", 2.5)]]
    return [go(src, name, CHASING, cond("IsAttack", "If"), *k) for (name, *_), k in zip(STRIKES, kinds)]


def gaits(src):
    out = [go(src, "Crawl", cond("Type", "Equals", 2), duration=0.3)]
    if src != "Run":
        out.append(go(src, "Run", CHASING, cond("FollowType", "Greater", RUN_FROM), duration=0.2))
    if src != "Walk":
        out.append(go(src, "Walk", CHASING, cond("FollowType", "Less", RUN_FROM), duration=0.2))
    if src != "Idle":
        out.append(go(src, "Idle", cond("Type", "Equals", 0), duration=0.2))
    return out


states = [
    state("Idle", 2.0, True),
    state("ClimbOut", 1.6),  # out of the ground
    state("Leap", 0.8, True),  # in the air until "Ground"
    state("Walk", 1.1, True),
    state("Run", 0.7, True),
    state("Crawl", 1.4, True),
    state("standUp", 1.3, events=[on_hit(0, 1)]),
    *[state(name, length, True) for name, length, *_ in STRIKES],
    state("Hit1", 0.6, events=[on_hit(0, 1), on_hit(0.55, 0)]),
    state("Hit2", 0.8, events=[on_hit(0, 1), on_hit(0.75, 0)]),
    state("HitBack", 1.2, events=[on_hit(0, 1), on_hit(1.1, 10)]),
    state("Die", 1.5),
    state("DeadByDog", 1.5),
]

transitions = [
    go("*", "Die", cond("IsDead", "If"), duration=0.1),
    go("*", "DeadByDog", cond("DogAttack", "If"), duration=0.1),
    *flinches("Idle"),
    go("Idle", "ClimbOut", cond("Jump", "If"), cond("Ground", "If"), duration=0.0),
    go("Idle", "Leap", cond("Jump", "If"), cond("Ground", "IfNot"), duration=0.05),
    *strikes("Idle"),
    *gaits("Idle"),
    go("ClimbOut", "Idle", exit_time=1.0, duration=0.2),
    go("Leap", "Idle", cond("Ground", "If"), duration=0.1),
    *flinches("Walk"), *strikes("Walk"), *gaits("Walk"),
    *flinches("Run"), *strikes("Run"), *gaits("Run"),
    go("Crawl", "standUp", CHASING, duration=0.2),
    go("Crawl", "Idle", cond("Type", "Equals", 0), duration=0.3),
    go("standUp", "Idle", exit_time=1.0, duration=0.2),
]
for name, *_ in STRIKES:
    transitions += [*flinches(name),
                    go(name, "Idle", cond("Type", "NotEqual", 1), duration=0.15),
                    go(name, "Idle", cond("IsAttack", "IfNot"), exit_time=1.0)]
for name in ("Hit1", "Hit2", "HitBack"):
    transitions.append(go(name, "Idle", exit_time=1.0))

write("content/animators/ZombieBrain.json", {"type": "AnimatorController", "fields": {
    "parameters": [param("Type", "Int"),
                   *[param(n, "Float") for n in ("IdleType", "FollowType", "AttackType", "HitType", "DieType")],
                   *[param(n, "Bool") for n in ("IsAttack", "Ground", "HitBack")],
                   *[param(n, "Trigger") for n in ("Jump", "HitTrigger", "IsDead", "DogAttack")]],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": transitions}]}})

# --- the templates ----------------------------------------------------------------


def sync(name, index, speed):
    return {"name": name, "animationIndex": index, "agentSpeed": speed}


# The first four are the slow gaits a felled walker crawls with; index 9 is the default.
WALK = [sync(n, i, v) for i, (n, v) in enumerate([
    ("shamble", 0.8), ("limp", 0.85), ("drag", 0.9), ("stagger", 1.0), ("walk", 1.1), ("sway", 1.2),
    ("lurch", 1.3), ("stride", 1.4), ("brisk", 1.5), ("hunt", 1.6), ("jog", 1.9), ("run", 2.1),
    ("charge", 2.3), ("sprint", 2.5)])]
# Index 2 is the default.
CRAWL = [sync(n, i, v) for i, (n, v) in enumerate([("slow crawl", 0.5), ("crawl", 0.7), ("drag crawl", 0.9),
                                                    ("scramble", 1.0)])]


# Boxes around the drawn body: standing (leaning in the walk, arms reaching
# forward) and lying on its belly (head and arms in front, legs behind).
STANDING = [hit_box("Head", "Head", [0, 1.86, 0.16], [0.3, 0.34, 0.4]),
            hit_box("Torso", "Chest", [0, 1.31, 0.05], [0.46, 0.72, 0.32]),
            hit_box("Arm.L", "Arm", [-0.29, 1.52, 0.38], [0.16, 0.2, 0.5]),
            hit_box("Arm.R", "Arm", [0.29, 1.52, 0.38], [0.16, 0.2, 0.5]),
            hit_box("Legs", "Leg", [0, 0.48, 0], [0.4, 0.96, 0.24])]
CRAWLING = [hit_box("Head", "Head", [0, 0.62, 0.78], [0.3, 0.34, 0.34]),
            hit_box("Torso", "Chest", [0, 0.38, 0.28], [0.46, 0.32, 0.75]),
            hit_box("Arm.L", "Arm", [-0.29, 0.32, 0.92], [0.16, 0.24, 0.62]),
            hit_box("Arm.R", "Arm", [0.29, 0.32, 0.92], [0.16, 0.24, 0.62]),
            hit_box("Legs", "Leg", [0, 0.2, -0.5], [0.4, 0.24, 0.85])]

AUDIO, STANDING_ID, CRAWLING_ID = 1, 2, 3
# Metres of path left at which a walker stops and strikes: short of touching the
# player's capsule (0.4 m) with its reaching arms (0.63 m) after braking.
ATTACK_DISTANCE = 1.4


def zombie(name, rig, zombie_type, ragdoll=False):
    """A ragdoll zombie takes its hits on the rig's limbs, so it has no hit boxes of its own."""
    crawls = zombie_type == "Crawl"
    brain = {
        "zombieType": zombie_type, "zombieStart": "Idle", "syncFollow": WALK, "syncCrawl": CRAWL,
        "IsAlert": True, "attackDistance": ATTACK_DISTANCE, "crwalUpDistance": 1.5, "IsRagdoll": ragdoll,
        "health": 100, "jumpSpeed": 2.0, "audioSource": AUDIO,
        "hitSounds": [{"asset": S + f"zombie_groan_{i}.json"} for i in (1, 2, 3)],
        "attackSounds": [{"asset": S + f"zombie_attack_{i}.json"} for i in (1, 2)],
        **({} if ragdoll else {"standingBody": STANDING_ID, "crawlingBody": CRAWLING_ID}),
        "damageTextTemplate": {"template": "templates/DamageText.json"}}
    rig_fields = {"kind": rig, "ragdoll": True, "ragdollLayer": HIT_LAYER} if ragdoll else {"kind": rig}
    return {"object": {"name": name, "tag": "Enemy", "components": [
        {"type": "NavMeshAgent", "fields": {"speed": 1.6, "angularSpeed": 360, "acceleration": 12,
                                            "radius": 0.35, "height": 1.9}},
        {"type": "Animator", "fields": {"controller": {"asset": "animators/ZombieBrain.json"}}},
        {"type": "CharacterRig", "fields": rig_fields},
        {"type": "AudioSource", "id": AUDIO},
        {"type": "ZombiesManger", "fields": brain},
        *[{"type": "AttackSMB", "fields": {"stateName": s, "isGiveDamage": True, "damageAmt": damage,
                                            "attackStartTime": start, "attackEndTime": end}}
          for s, _, start, end, damage in STRIKES],
        # The hit reaction holds the limbs on the pose, kinematic and weightless, until a death lets them go.
        *([{"type": "TestRagdol", "fields": {"hitTime": 0.5, "force": 40}}] if ragdoll else []),
    ], "children": [] if ragdoll else [
        {"name": "Standing Body", "id": STANDING_ID, "active": not crawls, "children": STANDING},
        {"name": "Crawling Body", "id": CRAWLING_ID, "active": crawls, "children": CRAWLING},
    ]}}


write("content/templates/Zombie.json", zombie("Zombie", "Zombie", "Normal"))
write("content/templates/RagdollZombie.json", zombie("Ragdoll Zombie", "Zombie", "Normal", ragdoll=True))
write("content/templates/Crawler.json", zombie("Crawler", "Crawler", "Crawl"))
