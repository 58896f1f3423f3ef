#!/usr/bin/env python3
"""Writes the bosses: the template content/templates/Boss.json (one for all
three kinds: the brain picks the body of its type), its animator graph
content/animators/Boss.json, the gunman's bullet content/templates/BossBullet.json
and the effects content/templates/effects/BossBlast.json and BossQuake.json.
The graph and the brain share the attack timings here. Run from the repository
root; the outputs are committed."""
from functools import partial

from contentfile import write
from enemyparts import cond, go, hit_box, state
from particles import burst_system

hit_box = partial(hit_box, hit_point="BossHitPoint")

S = "assets/sounds/"
M = "assets/materials/"
AUDIO, AXE_BODY, BOMBER_BODY, GUNNER_BODY, PISTOL = 1, 2, 3, 4, 5

# --- the animator graph -----------------------------------------------------------

# The brain holds an axe attack 1.5 s and a gun attack 3 s; the clips last as long.
AXE_LENGTH, GUN_LENGTH = 1.5, 3.0
SMASH_LANDS, BLOW_LANDS = 0.85, 0.6  # seconds into the axe clips
SHOTS = (0.7, 1.3, 1.9)              # seconds into the gun clip
DRAW, HOLSTER = 0.15, 2.7


def event(time, handler, value):
    return {"time": time, "handler": handler, "arg": "Int", "int": value}


# "Type" is the boss type as a float: 0 axe king, 1 bloated, 2 gunman.
AXE = [cond("Type", "Less", 0.5)]
BOMBER = [cond("Type", "Greater", 0.5), cond("Type", "Less", 1.5)]
GUNNER = [cond("Type", "Greater", 1.5)]
STATE = {v: cond("State", "Equals", v) for v in (0, 1, 2)}


def moves(src):
    """From a standing or moving state to what "State" asks for."""
    out = []
    if src != "Idle":
        out.append(go(src, "Idle", STATE[0], duration=0.2))
    # The bloated one runs at the player; the others walk.
    if src != "Walk":
        out += [go(src, "Walk", STATE[1], *AXE, duration=0.2), go(src, "Walk", STATE[1], *GUNNER, duration=0.2)]
    if src != "Run":
        out.append(go(src, "Run", STATE[1], *BOMBER, duration=0.2))
    out += [go(src, "AxeAttack", STATE[2], *AXE, cond("AttackType", "Less", 0.5), duration=0.1),
            go(src, "AxeAttackEnraged", STATE[2], *AXE, cond("AttackType", "Greater", 0.5), duration=0.1),
            go(src, "GunFire", STATE[2], *GUNNER, duration=0.1)]
    return out


states = [
    state("Idle", 2.0, True),
    state("Leap", 0.8, True),  # in the air until "Ground"
    state("Walk", 1.2, True),
    state("Run", 0.7, True),
    # Rig poses follow the names: "attack" and "fire" play the kind's own attack.
    state("AxeAttack", AXE_LENGTH, events=[event(SMASH_LANDS, "OnAttack", 1)]),
    state("AxeAttackEnraged", AXE_LENGTH, events=[event(BLOW_LANDS, "OnAttack", 2)]),
    state("GunFire", GUN_LENGTH, events=[event(DRAW, "OnFireEvent", 1), *[event(t, "OnFireEvent", 2) for t in SHOTS],
                                         event(HOLSTER, "OnFireEvent", 1)]),
    state("Die", 1.5),
    state("DeadByDog", 1.5),
]

transitions = [
    go("*", "Die", cond("IsDead", "If"), duration=0.1),
    go("*", "DeadByDog", cond("DogAttack", "If"), duration=0.1),
    go("Idle", "Leap", cond("IsJump", "If"), duration=0.05),
    go("Leap", "Idle", cond("Ground", "If"), duration=0.1),
    *moves("Idle"), *moves("Walk"), *moves("Run"),
]
# An attack plays to its end, then "State" decides again.
for name in ("AxeAttack", "AxeAttackEnraged", "GunFire"):
    transitions.append(go(name, "Idle", exit_time=1.0, duration=0.15))

write("content/animators/Boss.json", {"type": "AnimatorController", "fields": {
    "parameters": [{"name": "Type", "type": "Float"}, {"name": "State", "type": "Int"},
                   {"name": "IsDead", "type": "Trigger"}, {"name": "AttackType", "type": "Float"},
                   {"name": "IsJump", "type": "Trigger"}, {"name": "Ground", "type": "Bool"},
                   {"name": "HitBack", "type": "Bool"}, {"name": "DogAttack", "type": "Trigger"}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": transitions}]}})

# --- effects and the bullet ---------------------------------------------------------


def burst(name, count, speed, size, lifetime, colour_min, colour_max, gravity, radius, sound=None):
    components = [burst_system(count, speed, size, lifetime, colour_min, colour_max, gravity, radius=radius, grow=2.5,
                               additive=True)]
    if sound:
        components.append({"type": "AudioSource", "fields": {"clip": {"asset": S + sound}, "playOnAwake": True}})
    return {"object": {"name": name, "components": components}}


# The bloated one's blast and the axe king's ground smash.
write("content/templates/effects/BossBlast.json",
      burst("Boss Blast", 60, (3, 9), (0.25, 0.6), (0.5, 1.1), [1, 0.45, 0.1, 1], [1, 0.85, 0.35, 1], -0.2, 0.5,
            "explosion_1.json"))
write("content/templates/effects/BossQuake.json",
      burst("Boss Quake", 40, (2, 5), (0.15, 0.35), (0.4, 0.8), [0.45, 0.4, 0.33, 1], [0.7, 0.62, 0.5, 1], 1.0, 0.8,
            "explosion_2.json"))

write("content/templates/BossBullet.json", {"object": {"name": "Boss Bullet", "scale": [0.08, 0.08, 0.25],
    "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": {"asset": M + "MuzzleFlash.json"}}},
        {"type": "AudioSource", "fields": {"clip": {"asset": S + "pistol_shot.json"}, "playOnAwake": True}},
        # Dodgeable at 18 m/s; three shots of 40 take an eighth of the player's health.
        {"type": "BossBullet", "fields": {"speed": 18, "damage": 40, "lifeTime": 3}}]}})

# --- the template -------------------------------------------------------------------


def body_boxes(w, belly=False):
    """Boxes around a rig body of thickness `w` standing on the origin: head at
    1.9 m, torso 1.1 ... 1.7 m, arms hanging at the shoulders, legs below 1 m."""
    shoulder = 0.22 * w + 0.07
    torso = hit_box("Torso", "Chest", [0, 1.35, 0.08], [0.75, 0.75, 0.62]) if belly else \
        hit_box("Torso", "Chest", [0, 1.38, 0], [0.44 * w + 0.06, 0.6, 0.26 * w + 0.06])
    return [hit_box("Head", "Head", [0, 1.88, 0.01], [0.32, 0.36, 0.33]), torso,
            hit_box("Arm.L", "Arm", [-shoulder, 1.3, 0], [0.15 * w, 0.66, 0.16 * w]),
            hit_box("Arm.R", "Arm", [shoulder, 1.3, 0], [0.15 * w, 0.66, 0.16 * w]),
            hit_box("Legs", "Leg", [0, 0.5, 0], [0.4 * w, 1.0, 0.22 * w])]


def body(name, oid, rig, w, belly=False, extra=()):
    return {"name": name, "id": oid, "active": False, "components": [{"type": "CharacterRig", "fields": {"kind": rig}}],
            "children": [*body_boxes(w, belly), *extra]}


# Shown while the gunman fires: a glow at its gun arm's muzzle, where the bullets leave.
pistol = {"name": "Pistol", "id": PISTOL, "active": False, "position": [0.33, 1.58, 0.78], "scale": [0.12, 0.12, 0.12],
          "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere",
                                                             "material": {"asset": M + "MuzzleFlash.json"}}}]}


def sync(name, index, speed, attack_range):
    return {"name": name, "animationIndex": index, "agentSpeed": speed, "attackRange": attack_range}


brain = {
    "bossType": "AxeKing",
    # Per BossType: the axe's smash reaches 3 m (4.5 m enraged), the blast 2.7 m; the gunman shoots from 9 m.
    "syncFollow": [sync("AXE KING", 0, 2.2, 2.0), sync("THE BLOATED", 1, 3.6, 1.8), sync("GUNMAN", 2, 2.6, 9.0)],
    "IsAlert": True, "health": 1000,
    "explodeParticle": {"template": "templates/effects/BossBlast.json"}, "explodeDamage": 100,
    "earthQuickParticle": {"template": "templates/effects/BossQuake.json"}, "earthQuickDamage": 50,
    "pistol": PISTOL, "bullet": {"template": "templates/BossBullet.json"},
    "damageTextTemplate": {"template": "templates/DamageText.json"},
    "jumpSpeed": 3, "audioSource": AUDIO,
    # Indexed by the kind's animationIndex; the attack sounds by the axe's attack id.
    "hitSounds": [{"asset": S + "boss_roar.json"}, {"asset": S + "zombie_groan_3.json"}, {"asset": S + "boss_roar.json"}],
    "attackSounds": [{"asset": S + "explosion_2.json"}, {"asset": S + "knife_swing_1.json"}],
    "bossBodies": [AXE_BODY, BOMBER_BODY, GUNNER_BODY],
}

write("content/templates/Boss.json", {"object": {"name": "Boss", "tag": "Enemy", "components": [
    # The brain enables the agent once the boss has woken (and landed).
    {"type": "NavMeshAgent", "enabled": False, "fields": {
        "speed": 2.2, "angularSpeed": 300, "acceleration": 10, "stoppingDistance": 0.3, "radius": 0.5, "height": 2.1}},
    {"type": "Animator", "fields": {"controller": {"asset": "animators/Boss.json"}}},
    {"type": "AudioSource", "id": AUDIO},
    {"type": "BossManager", "fields": brain},
], "children": [
    body("Axe King Body", AXE_BODY, "BossAxe", 1.25),
    body("Bloated Body", BOMBER_BODY, "BossBomber", 1.4, belly=True),
    body("Gunman Body", GUNNER_BODY, "BossGunner", 1.2, extra=[pistol]),
]}})
