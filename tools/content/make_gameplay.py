#!/usr/bin/env python3
"""Writes content/scenes/GamePlay.json (the mission scene: arena, player rig,
the career's missions of waves (career.py), the end-of-run rig, the heads-up display with its
pause, revive and result screens, the first-run tutorial (tutorial_hud.py), and the fader). The enemy templates come
from make_dog.py, make_zombies.py and make_bosses.py.
Run from the repository root; the outputs are committed."""
import career
from contentfile import write
from uiparts import AMBER, BLUE, DARK, GREEN, RED, WHITE, button, call, held, image, label, panel, rect, stretch, text
from explosives_rig import PLASMA, ROCKET, SLUG, grenade_arm
import inventory_hud
import tutorial_hud
from weapons_table import FLASHLIGHT, FLASHLIGHT_INDEX, WEAPONS
import props
from wolf_rig import dog_button, wolf

M = "assets/materials/"
_next_id = [1000]


def new_id():
    _next_id[0] += 1
    return _next_id[0]


# --- ids ----------------------------------------------------------------------
UI = 1
PLAYER, GC = 2, 3
TPS_MAIN, TPS_PLAYER, TPS_CAMERA, ZOMBIES = 4, 5, 6, 7
HUD_SCREEN, PAUSE_SCREEN, PAUSED = 10, 11, 12
KILL_TEXT, SHIELD_TEXT, BANNER, CROSSHAIR, ICON, INDICATOR, AUTOFIRE = 13, 14, 15, 16, 17, 18, 19
REVIVE, COMPLETED, FAILED, LOADING = 20, 21, 22, 23
MUSIC_S, SOUND_S, SENS_S = 24, 25, 26
C_CASH, C_KILLS, C_HEAD, C_TIME, F_MSG = 27, 28, 29, 30, 31
MISSION_IDS = [40 + i for i in range(len(career.MISSIONS))]  # 40 ... 59 are theirs
assert len(MISSION_IDS) <= 20
S = "assets/sounds/"
CAMERA, WEAPON_ROOT, HEAD = 70, 71, 72
STEP_SRC, HURT_SRC, MELEE_ARM, MELEE_ARM_SRC = 74, 75, 76, 77
HEALTH_TEXT, HEALTH_FILL, SHIELD_TEXT2, SHIELD_FILL, PAIN = 80, 81, 82, 83, 84
HIT_OVERLAY = 85
IMPACT_DUST, IMPACT_SPARKS, IMPACT_BLOOD = {"template": "templates/effects/ImpactDust.json"}, \
    {"template": "templates/effects/ImpactSparks.json"}, {"template": "templates/effects/ImpactBlood.json"}
AMMO_TEXT, GRENADE_TEXT, WEAPON_CAMERA, SELECTOR_SRC, SWITCH_SRC, GRENADE_ARM, GRENADE_ARM_SRC = 90, 91, 92, 93, 94, 95, 96
WOLF_BUTTON, WOLF_SOURCE, WOLF_MOUTH = 97, 98, 99
MARKERS = {"Front": 86, "Right": 87, "Back": 88, "Left": 89}
INV_BUTTON = 100
GAME_BOX = 101



def slider(name, pos, oid):
    fill, handle = new_id(), new_id()
    return {"name": name, "id": oid, "components": [rect((0.5, 0.5), pos, (500, 40)), {"type": "Slider", "fields": {
        "fillRect": fill, "handleRect": handle, "value": 0.5}}], "children": [
        {"name": "Background", "components": [stretch(), image((0.2, 0.2, 0.25, 1))]},
        {"name": "Fill", "id": fill, "components": [stretch(), image(GREEN, False)]},
        # The handle's anchors span the slider's height: 16 more makes a 56 px knob.
        {"name": "Handle", "id": handle, "components": [rect((0, 0.5), (0, 0), (56, 16)), image(WHITE, sprite="SliderKnob")]},
        {"name": "Caption", "components": [rect((0, 0.5), (-170, 0), (300, 40)), text(name, 26, align="MiddleLeft")]}]}


# --- the player's weapons -----------------------------------------------------

MELEE = {"baseballbat", "flashlight", "knife", "chainsaw"}  # no ammunition
# Launchers spawn a projectile template instead of firing rays.
LAUNCHERS = {"slugger", "pulser", "RPG"}
MELEE_RANGE = 3
HELD = [0.19, -0.21, 0.52]


def sound(name):
    return {"asset": S + name + ".json"}


def behaviour_parts(behaviour, shot, reload):
    """What a behaviour adds to the common weapon: (fire clip seconds, extra clips, fields, children).
    Pumps and bolts share the time of a shot with the fire clip."""
    if behaviour in ("blaster", "shotgun", "sniper"):
        cycle = "bolt" if behaviour == "sniper" else "pump"
        clips = [(cycle, shot * 0.5)]
        fields = ({"ejectshellAnim": "bolt", "ejectshellSound": sound("shotgun_pump")} if behaviour == "sniper"
                  else {"pumpAnim": "pump", "pumpSound": sound("shotgun_pump")})
        if behaviour == "shotgun":
            clips += [("toreload", 0.4), ("reloadonce", 0.45), ("reloadlast", 0.4)]
            fields.update({"reloadonceSound": sound("reload"), "reloadlastSound": sound("weapon_ready")})
        else:
            clips.append(("reload", reload))
        return shot * 0.5, clips, fields, []
    if behaviour == "revolver":
        return shot, [("toreload", 0.5), ("reloadonce", 0.3), ("reloadlast", 0.4)], {
            "toreloadSound": sound("reload"), "reloadonceSound": sound("empty_click"),
            "reloadlastSound": sound("weapon_ready")}, []
    if behaviour in ("machinegun", "Thumper"):
        return shot, [("reload", reload), ("reload2", reload * 0.6)], {"reload2Sound": sound("reload")}, []
    if behaviour == "akimboShooter":
        return shot, [("reload", reload)], {"fireAnim1": "fire", "fireAnim2": "fire"}, []
    if behaviour == "shield":  # the aim button raises the guard
        return shot, [("reload", reload), ("guard", 0.25), ("unguard", 0.25)], {}, []
    if behaviour == "knife":
        grips = {"fireAnimsA": ["fireA1", "fireA2"], "fireAnimsB": ["fireB1", "fireB2"]}
        clips = [(c, shot) for set_ in grips.values() for c in set_] + [("switchA", 0.3), ("switchB", 0.3)]
        return shot, clips, {**grips, "fireSounds": [sound("knife_swing_1"), sound("knife_swing_2")]}, []
    if behaviour == "baseballbat":
        return shot, [], {"fireAnims": ["fire"], "fireSounds": [sound("knife_swing_1")]}, []
    if behaviour == "flashlight":
        beam = {"name": "Beam", "layer": 8, "position": [0, 0.05, 0.6], "components": [
            {"type": "Light", "fields": {"type": "Point", "color": [1.0, 0.95, 0.8], "intensity": 2.0, "range": 9}}]}
        return shot, [], {"fireAnims": ["fire"], "fireSounds": [sound("knife_swing_1")]}, [beam]
    if behaviour == "chainsaw":
        # The blade volume hurts what it touches (damage per second); the player's mover carries it.
        blade_src = new_id()
        # Along the line of sight, long enough to reach a walker standing at its striking distance.
        blade = {"name": "Blade", "layer": 8, "position": [-0.19, -0.15, 0.8], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.4, 0.4, 1.0]}},
            {"type": "AudioSource", "id": blade_src},
            {"type": "triggerdamage", "fields": {"damage": 80, "impactsound": sound("knife_swing_2"),
                                                 "myAudioSource": blade_src}}]}
        return shot, [], {}, [blade]
    fields, children = {}, []
    if behaviour in LAUNCHERS:
        fields["projectilePos"] = new_id()
        fields["projectile"] = {"template": {"RPG": ROCKET, "slugger": SLUG, "pulser": PLASMA}[behaviour]}
        children.append({"name": "Launch Point", "id": fields["projectilePos"], "layer": 8, "position": [0, 0.02, 0.7]})
    return shot, [("reload", reload)], fields, children


def weapon_object(kind, model, behaviour, damage, clip, reserve, shot, reload, sound_name, pellets, spread):
    oid, ready_src, shot_src, flash = new_id(), new_id(), new_id(), new_id()
    melee = behaviour in MELEE
    fire_seconds, extra_clips, extra_fields, extra_children = behaviour_parts(behaviour, shot, reload)
    clips = [{"name": "fire", "length": fire_seconds}, {"name": "ready", "length": 0.35},
             {"name": "hide", "length": 0.15}] + [{"name": n, "length": t} for n, t in extra_clips]
    if behaviour == "chainsaw":
        clips[0]["loop"] = True  # runs while fire is held
    fields = {
        "normalFOV": 65, "aimFOV": 45, "weaponnormalFOV": 55, "weaponaimFOV": 40,
        "normalposition": HELD, "aimposition": [0.0, -0.16, 0.42], "retractPos": [0.19, -0.7, 0.4],
        "runposition": [0.22, -0.3, 0.45], "speed": 1.5, "myAudioSource": ready_src, "fireAudioSource": shot_src,
        "fireSound": sound(sound_name), "readySound": sound("weapon_ready"),
        "projectilecount": pellets, "spreadNormal": spread, "spreadAim": spread / 3, "damage": damage,
        "range": MELEE_RANGE if melee else 150, "fireAnimSpeed": 1, "ammo": reserve, "currentammo": clip,
        "clipSize": clip, "recoilCamera": CAMERA, "weaponcamera": WEAPON_CAMERA, "rayfirer": CAMERA,
        "player": PLAYER, "ivType": kind, "grenadethrower": GRENADE_ARM, **extra_fields}
    if not melee:
        fields.update({"reloadSound": sound("reload"), "emptySound": sound("empty_click"), "muzzle": flash,
                       "meleeweapon": MELEE_ARM})
    if behaviour == "akimboShooter":
        fields["fireAudioSource2"] = shot_src  # both guns sound through one source
    children = [{"name": "Arms", "layer": 8, "components": [
        {"type": "CharacterRig", "fields": {"kind": "PlayerArms", "weapon": model}}]}] + extra_children
    if not melee:
        # Moved onto the drawn barrel's tip when the weapon starts.
        children.append({"name": "Muzzle Flash", "id": flash, "layer": 8, "active": False, "scale": [0.07, 0.07, 0.02],
                         "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": {"asset": M + "MuzzleFlash.json"}}}]})
    obj = {"name": kind, "id": oid, "layer": 8, "position": HELD, "components": [
        {"type": "ClipPlayer", "fields": {"clips": clips}},
        {"type": "AudioSource", "id": ready_src},
        {"type": "AudioSource", "id": shot_src},
        {"type": behaviour, "fields": fields}], "children": children}
    entry = {"name": kind, "type": kind, "transform": oid, "ammo": -1 if melee else 0}
    return obj, entry


# The firearms' melee arm ("Melee", F): a quick strike with the weapon hand.
melee_arm = {"name": "Melee Arm", "id": MELEE_ARM, "layer": 8, "active": False, "position": HELD, "components": [
    {"type": "ClipPlayer", "fields": {"clips": [{"name": "meleeAnim", "length": 0.45}]}},
    {"type": "AudioSource", "id": MELEE_ARM_SRC},
    {"type": "meleearm", "fields": {"hitDelay": 0.2, "swingSound": sound("knife_swing_1"),
                                    "myAudioSource": MELEE_ARM_SRC, "rayfirer": CAMERA}}],
    "children": [{"name": "Arms", "layer": 8, "components": [
        {"type": "CharacterRig", "fields": {"kind": "PlayerArms", "weapon": "Melee"}}]}]}

weapon_objects, weapon_store = [], []
for i, w in enumerate(WEAPONS + [FLASHLIGHT]):
    obj, entry = weapon_object(*w)
    entry["Index"] = i
    weapon_objects.append(obj)
    weapon_store.append(entry)
assert weapon_store[FLASHLIGHT_INDEX]["transform"] == weapon_objects[FLASHLIGHT_INDEX]["id"]
weapon_objects[FLASHLIGHT_INDEX]["name"] = weapon_store[FLASHLIGHT_INDEX]["name"] = "Flashlight"
WEAPON_ICONS = [{"asset": f"sprites/{w[0]}.json"} for w in WEAPONS + [FLASHLIGHT]]

hud_children = [
    {"name": "Crosshair", "id": CROSSHAIR, "components": [rect((0.5, 0.5), (0, 0), (64, 64)), image((1, 1, 1, 0.9), False, sprite="Crosshair")]},
    {"name": "Kills", "components": [rect((0.5, 1), (0, -110), (360, 60)), image((0, 0, 0, 0.35), False)],
     "children": [label("00 / 00", 34, (1, 0.85, 0.3, 1), KILL_TEXT, "Count")]},
    {"name": "Banner", "id": BANNER, "active": False, "components": [rect((0.5, 0.7), (0, 0), (600, 80)), image(RED, False)],
     "children": [label("head shot", 40)]},
    {"name": "Shield", "active": False, "components": [rect((0, 1), (170, -130), (260, 50)), image(BLUE, False)],
     "children": [label("00 : 00", 30, WHITE, SHIELD_TEXT, "Time")]},
    {"name": "Weapon Icon", "id": ICON, "components": [rect((0, 1), (120, -60), (180, 80)), image((1, 1, 1, 0.9), False, sprite="GroupRifle")]},
    {"name": "Weapon Hint", "id": INDICATOR, "active": False, "components": [rect((0, 1), (120, -120), (200, 36))],
     "children": [label("pick a weapon", 22)]},
    {"name": "Joystick", "components": [rect((0, 0), (230, 230), (300, 300)), image((1, 1, 1, 0.6), sprite="JoystickBackground"),
                                        {"type": "Joystick", "fields": {"handle": 60}}],
     "children": [{"name": "Knob", "id": 60, "components": [rect((0.5, 0.5), (0, 0), (130, 130)), image((1, 1, 1, 0.8), False, sprite="JoystickHandle")]}]},
    # The flash sets the alpha to 1: the vignette's own alpha keeps the middle clear and the edges see-through.
    {"name": "Pain", "components": [stretch(), {"type": "Image", "id": PAIN, "fields": {
        "color": [1, 1, 1, 0], "raycastTarget": False, "sprite": {"asset": "sprites/PainVignette.json"}}}]},
    {"name": "Hit Overlay", "components": [stretch(), {"type": "Image", "id": HIT_OVERLAY, "fields": {
        "color": [1, 0, 0, 0], "raycastTarget": False}}]},
    # Arrows around the crosshair towards whatever hurt the player.
    {"name": "Direction Markers", "components": [rect((0.5, 0.5), (0, 0), (0, 0))], "children": [
        {"name": name, "id": MARKERS[name], "active": False, "rotation": [0, 0, roll],
         "components": [rect((0.5, 0.5), pos, (72, 72)), image((1, 0.25, 0.2, 0.9), False, sprite="DirectionArrow")]}
        for name, pos, roll in [("Front", (0, 120), 0), ("Right", (120, 0), -90), ("Back", (0, -120), 180),
                                ("Left", (-120, 0), 90)]]},
    {"name": "Look Area", "components": [rect((0.5, 0), (240, 0), (1100, 1080), pivot=(0.5, 0)), image((0, 0, 0, 0)),
                                         {"type": "TouchHandler"}]},
    {"name": "Health", "components": [rect((0, 1), (200, -130), (320, 40)), image((0, 0, 0, 0.5), False, sprite="HealthBarFrame")],
     "children": [{"name": "Fill", "id": HEALTH_FILL, "components": [stretch(), image((0.85, 0.2, 0.2, 0.9), False, {
         "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1}, sprite="HealthBarFill")]},
                  label("1000", 24, WHITE, HEALTH_TEXT, "Value")]},
    {"name": "Player Shield", "active": False, "components": [rect((0, 1), (200, -180), (320, 30)), image((0, 0, 0, 0.5), False)],
     "children": [{"name": "Fill", "id": SHIELD_FILL, "components": [stretch(), image(BLUE, False, {
         "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1})]},
                  label("00", 22, WHITE, SHIELD_TEXT2, "Value")]},
    held("Fire", (-200, 260), (220, 220), RED, "FIRE", UI, "OnFire1Button", sprite="ButtonFire"),
    held("Run", (-430, 200), (150, 150), BLUE, "RUN", UI, "OnFire2Button", sprite="ButtonRun"),
    held("Reload", (-200, 470), (130, 130), BLUE, "RELOAD", UI, "OnReloadButton", sprite="ButtonReload"),
    held("Jump", (-430, 400), (140, 140), GREEN, "JUMP", UI, "OnJumpButton", sprite="ButtonJump"),
    held("Grenade", (-620, 160), (120, 120), AMBER, "NADE", UI, "OnGrenadeButton", sprite="ButtonGrenade"),
    {"name": "Grenades", "components": [rect((1, 0), (-570, 110), (60, 40)), text("1", 28, AMBER, "MiddleLeft")],
     "children": [], "id": GRENADE_TEXT},
    {"name": "Ammo", "components": [rect((0, 1), (330, -60), (220, 50)), text("", 34, WHITE, "MiddleLeft")],
     "id": AMMO_TEXT},
    button("Aim Toggle", (-630, 330), (120, 120), BLUE, "SCOPE", [call(UI, "OnAimButton")], anchor=(1, 0), sprite="ButtonAim"),
    button("Crouch", (-430, 590), (120, 120), GREEN, "CROUCH", [call(UI, "OnCrouchButton")], anchor=(1, 0), sprite="ButtonCrouch"),
    button("Weapons", (-200, 650), (120, 120), AMBER, "SWITCH", [call(UI, "OnWeaponsButton")], anchor=(1, 0), sprite="ButtonWeapons"),
    button("Bat", (-620, 500), (120, 120), AMBER, "BAT", [call(UI, "OnBatButtonClick")], anchor=(1, 0), sprite="ButtonMelee"),
    # The inventory system binds this button when it wakes.
    button("Inventory", (-330, -60), (90, 90), DARK, "ITEMS", [], anchor=(1, 1), sprite="ButtonInventory", oid=INV_BUTTON),
    button("Pause", (-90, -60), (90, 90), DARK, "II", [call(UI, "OnPausedButtonClick")], anchor=(1, 1), sprite="ButtonPause"),
    dog_button({"button": WOLF_BUTTON}, rect, image),
    {"name": "Auto Fire", "id": AUTOFIRE, "components": [rect((1, 1), (-610, -60), (260, 80)), image(DARK),
                                                        {"type": "Button", "fields": {"onClick": [call(UI, "OnAutoFireClick")]}}],
     "children": [label("MANUAL FIRE", 24),
                  {"name": "On", "active": False, "components": [rect((0, 0.5), (22, 0), (32, 32)), image(WHITE, False, sprite="AutoFireOn")]},
                  {"name": "Off", "components": [rect((0, 0.5), (22, 0), (32, 32)), image(WHITE, False, sprite="AutoFireOff")]}]},
]

inventory_system, inventory_widgets, inventory_icons, inventory_panel, offer_panel, offer = inventory_hud.build(
    new_id, INV_BUTTON)
hud_children += inventory_widgets + inventory_icons
# The message box tells of a weapon the mission requires and the player lacks.
inventory_system["fields"]["gameBox"] = GAME_BOX


# The tutorial's ids come from a range of their own, so the rest of the scene keeps its ids.
_tutorial_ids = iter(range(20000, 21000))


def tutorial_id():
    return next(_tutorial_ids)


def hud_control(name):
    """(id, anchor, position, size) of a control of the display, for the tutorial."""
    obj = next(c for c in hud_children if c["name"] == name)
    obj.setdefault("id", tutorial_id())
    f = obj["components"][0]["fields"]
    return obj["id"], tuple(f["anchorMin"]), tuple(f["anchoredPosition"]), tuple(f["sizeDelta"])


# The controls a first run's tutorial hides until it has taught them, or until it ends.
TUTORIAL_HIDES = ["Fire", "Run", "Reload", "Jump", "Grenade", "Grenades", "Aim Toggle", "Crouch", "Weapons", "Bat",
                  "Auto Fire"]
tutorial, _ = tutorial_hud.build(tutorial_id, UI, CAMERA, {n: hud_control(n) for n in TUTORIAL_HIDES})
hud_children.append(tutorial)

# Dark enough that the display's white-rimmed buttons underneath do not read as part of it.
pause = panel("Pause", (0, 0, 0, 0.88), [
    label("PAUSED", 64, WHITE, None, "Title"),
    slider("Music", (80, 140), MUSIC_S), slider("Sound", (80, 60), SOUND_S), slider("Sensitivity", (80, -20), SENS_S),
    button("Resume", (-300, -200), (240, 90), GREEN, "RESUME", [call(PAUSED, "OnResumeButtonClick")]),
    button("Replay", (0, -200), (240, 90), BLUE, "REPLAY", [call(PAUSED, "OnReplayButtonClick")]),
    button("Home", (300, -200), (240, 90), RED, "HOME", [call(PAUSED, "OnHomeButtonClick")]),
], active=False, oid=PAUSE_SCREEN, comps=[{"type": "Paused", "id": PAUSED, "fields": {
    "musicSlider": MUSIC_S, "soundSlider": SOUND_S, "sensitivitySlider": SENS_S}}])
pause["children"][0]["components"][0] = rect((0.5, 0.5), (0, 300), (800, 100))

revive = panel("Revive", (0, 0, 0, 0.75), [
    {"name": "Question", "components": [rect((0.5, 0.5), (0, 120), (1000, 100)), text("WATCH A VIDEO TO REVIVE?", 48)]},
    button("Watch", (-200, -80), (300, 100), GREEN, "WATCH", [call(UI, "WatchVideo")]),
    button("No", (200, -80), (300, 100), RED, "NO", [call(UI, "NO")]),
], active=False, oid=REVIVE)


def result_text(name, y, oid, caption):
    return {"name": name, "components": [rect((0.5, 0.5), (0, y), (700, 60))], "children": [
        {"name": "Caption", "components": [rect((0, 0.5), (150, 0), (300, 60)), text(caption, 30, align="MiddleLeft")]},
        {"name": "Value", "id": oid, "components": [rect((1, 0.5), (-150, 0), (300, 60)), text("00", 34, AMBER, "MiddleRight")]}]}


completed = panel("Mission Completed", (0.02, 0.1, 0.05, 0.85), [
    {"name": "Title", "components": [rect((0.5, 0.5), (0, 330), (1000, 100)), text("MISSION COMPLETED", 64, GREEN)]},
    result_text("Cash", 170, C_CASH, "CASH"), result_text("Kills", 90, C_KILLS, "KILLS"),
    result_text("Head Shots", 10, C_HEAD, "HEAD SHOTS"), result_text("Time", -70, C_TIME, "TIME"),
    button("Restart", (-320, -260), (260, 90), BLUE, "RESTART", [call(COMPLETED, "OnRestartButtonClick")]),
    button("Next", (0, -260), (260, 90), GREEN, "NEXT", [call(COMPLETED, "OnNextButtonClick")]),
    button("Home", (320, -260), (260, 90), RED, "HOME", [call(COMPLETED, "OnHomeButtonClick")]),
    button("Video", (0, -380), (360, 80), AMBER, "WATCH VIDEO", [call(COMPLETED, "OnWatchVideoClick")]),
], active=False, comps=[{"type": "MissionCompleted", "id": COMPLETED, "fields": {
    "cashText": C_CASH, "killsText": C_KILLS, "headShotText": C_HEAD, "timeText": C_TIME}}])

failed = panel("Mission Failed", (0.12, 0.02, 0.02, 0.85), [
    {"name": "Title", "components": [rect((0.5, 0.5), (0, 250), (1000, 100)), text("MISSION FAILED", 64, RED)]},
    {"name": "Message", "id": F_MSG, "components": [rect((0.5, 0.5), (0, 100), (1200, 80)),
                                                   text("The dead got you this time.", 36)]},
    button("Replay", (-200, -150), (300, 100), BLUE, "REPLAY", [call(FAILED, "OnReplayButtonClick")]),
    button("Home", (200, -150), (300, 100), RED, "HOME", [call(FAILED, "OnHomeButtonClick")]),
], active=False, comps=[{"type": "GameFailed", "id": FAILED, "fields": {"msg": "The dead got you this time.",
                                                                       "msgText": F_MSG}}])

canvas = {"name": "Canvas", "components": [
    stretch(), {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
    {"type": "UIController", "id": UI, "fields": {
        "watchVideoPanel": REVIVE, "loading": LOADING, "iconImage": ICON, "weaponIndicator": INDICATOR,
        "missionFailed": FAILED, "missionCompleted": COMPLETED, "shieldTime": SHIELD_TEXT,
        "iconSprites": WEAPON_ICONS, "crossHairImage": CROSSHAIR, "buttonAutoFire": AUTOFIRE, "headShot": BANNER, "killCountText": KILL_TEXT,
        "menuScreens": [{"screenName": "HUD", "screen": HUD_SCREEN, "screenType": "FPSHUD"},
                        {"screenName": "Pause", "screen": PAUSE_SCREEN, "screenType": "Pause"}]}},
    {"type": "HudInput", "fields": {"display": UI}}, inventory_system, offer],
    "children": [
        {"name": "HUD", "id": HUD_SCREEN, "components": [stretch()], "children": hud_children},
        inventory_panel, offer_panel, {"template": "templates/GameBox.json", "id": GAME_BOX, "active": False},
        pause, revive, completed, failed,
        {"name": "Loading", "active": False, "components": [stretch(), image((0, 0, 0, 1)), {"type": "Loading", "id": LOADING}],
         "children": [label("LOADING", 48)]},
        {"name": "Fader", "active": False, "components": [stretch(), image((0, 0, 0, 0), False),
                                                        {"type": "ScreenFader", "fields": {"fadeSpeed": 1, "fadeColor": [0, 0, 0]}}]},
    ]}

# --- missions -----------------------------------------------------------------

# "Ragdoll": a walker that dies as a ragdoll, thrown by the killing hit.
ENEMY = {"Zombies": "templates/Zombie.json", "Ragdoll": "templates/RagdollZombie.json",
         "Crawl": "templates/Crawler.json", "Dog": "templates/Dog.json", "Boss": "templates/Boss.json"}


def placeholder(kind, pos, yaw, data):
    enemy_type = {"Zombies": "Zombies", "Ragdoll": "Zombies", "Crawl": "Zombies", "Dog": "Dog", "Boss": "Boss"}[kind]
    record = {"Zombies": "zombies", "Dog": "dog", "Boss": "boss"}[enemy_type]
    oid = new_id()
    return oid, {"name": f"{kind} Spawn", "id": oid, "position": list(pos), "rotation": [0, yaw, 0], "components": [
        {"type": "ShadowEnemy", "fields": {"enemyType": enemy_type, "enemy": {"template": ENEMY[kind]}, record: data}}]}


def mission(index, waves):
    children, wave_records = [], []
    for w, (wtype, stand, yaw, enemies) in enumerate(waves):
        pos_id = new_id()
        children.append({"name": f"Wave {w + 1} Position", "id": pos_id, "position": list(stand), "rotation": [0, yaw, 0]})
        ids = []
        for kind, epos, data in enemies:
            eyaw = yaw + 180
            oid, obj = placeholder(kind, epos, eyaw, data)
            children.append(obj)
            ids.append(oid)
        wave_records.append({"name": f"Wave {w + 1}", "currentType": wtype, "wavePosition": pos_id, "ShowEnemies": ids})
    return {"name": f"Mission {index}", "active": False, "components": [
        {"type": "MissionHandler", "id": MISSION_IDS[index - 1], "fields": {"IsPlacedEnemy": False, "waves": wave_records}}],
        "children": children}


missions = [mission(m["No"], m["waves"]) for m in career.MISSIONS]

# --- the scene ----------------------------------------------------------------

player = {"name": "Player", "id": PLAYER, "tag": "Player", "layer": 10, "position": [0, 0, -18], "components": [
    {"type": "CharacterMover", "fields": {"height": 1.8, "radius": 0.4, "center": [0, 0.9, 0], "stepOffset": 0.4}},
    {"type": "NavMeshAgent", "enabled": False, "fields": {"speed": 4}},
    {"type": "AudioSource", "id": STEP_SRC, "fields": {"loop": True}},
    {"type": "AudioSource", "id": HURT_SRC},
    {"type": "playerrotate"},
    {"type": "AudioSource", "id": SELECTOR_SRC},
    {"type": "AudioSource", "id": SWITCH_SRC},
    {"type": "weaponselector", "fields": {
        "WeaponStore": weapon_store, "switchsound": {"asset": S + "weapon_switch.json"},
        "myaudioSource": SELECTOR_SRC, "myaudio": SWITCH_SRC, "ammotext": AMMO_TEXT, "grenadetext": GRENADE_TEXT,
        "AIM": CROSSHAIR}},
    {"type": "ConsumableUse"},
    {"type": "PlayerInventoryAction"},
    {"type": "Inventory.CollisionDetector"},
    {"type": "CollisionDetector"},
    {"type": "playercontroller", "fields": {
        "mycamera": CAMERA, "weaponroot": WEAPON_ROOT, "head": HEAD, "recoilCamera": HEAD,
        "healthtext": HEALTH_TEXT, "healthFillerImage": HEALTH_FILL, "shieldtext": SHIELD_TEXT2,
        "shieldFillerImage": SHIELD_FILL, "painflashtexture": PAIN,
        "myAudioSource": STEP_SRC, "myAudioSource2": HURT_SRC,
        "hurtsounds": [{"asset": S + "pain_grunt_1.json"}, {"asset": S + "pain_grunt_2.json"}, {"asset": S + "pain_grunt_3.json"}],
        "walkloop": {"asset": S + "footsteps_walk.json"}, "runloop": {"asset": S + "footsteps_run.json"},
        "crouchloop": {"asset": S + "footsteps_crouch.json"}, "climbloop": {"asset": S + "ladder_climb.json"},
        "jumpclip": {"asset": S + "jump.json"}, "landclip": {"asset": S + "land.json"},
        "mask": 1, "autoFireMask": 1 << 14,
        # A drop from the 3 m platform (about 0.6 s airborne) hurts; jumps and the 1.2 m ledge do not.
        "falltreshold": 0.45, "falldamage": 20, "HitEffect": HIT_OVERLAY,
        # Degrees from straight ahead, clockwise; the bounds are exclusive, so behind takes both ends.
        "enemyIndicators": [
            {"name": n, "minAngle": lo, "maxAngle": hi, "screenImage": MARKERS[m]}
            for n, m, lo, hi in [("front", "Front", -45, 45), ("right", "Right", 45, 135), ("left", "Left", -135, -45),
                                 ("behind", "Back", 135, 181), ("behind", "Back", -181, -135)]]}}],
    "children": [
    {"name": "Head", "id": HEAD, "components": [
        {"type": "Animator", "fields": {"controller": {"asset": "animators/PlayerRig.json"}}}], "children": [
    {"name": "Main Camera", "id": CAMERA, "tag": "MainCamera", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 65, "near": 0.1, "far": 200, "depth": 0, "cullingMask": -257,
                                      "clearFlags": "Sky"}},
        {"type": "camerarotate"},
        # Shots hit everything but the player and the first-person weapon.
        {"type": "raycastfire", "fields": {"mask": ~((1 << 8) | (1 << 10)), "impactnormal": IMPACT_DUST,
                                           "impactconcrete": IMPACT_DUST, "impactwood": IMPACT_DUST,
                                           "impactmetal": IMPACT_SPARKS, "impactmelee": IMPACT_DUST,
                                           "impactblood": IMPACT_BLOOD}}],
     "children": [{"name": "Weapon Camera", "layer": 8, "components": [
         {"type": "Camera", "id": WEAPON_CAMERA, "fields": {"fieldOfView": 55, "near": 0.01, "far": 5, "depth": 1,
                                                            "cullingMask": 256, "clearFlags": "DepthOnly"}}],
         "children": [{"name": "Weapon Root", "id": WEAPON_ROOT, "layer": 8, "components": [
             {"type": "Animator", "fields": {"controller": {"asset": "animators/PlayerRig.json"}}}],
             "children": weapon_objects + [grenade_arm({"arm": GRENADE_ARM, "source": GRENADE_ARM_SRC, "player": PLAYER}),
                                           melee_arm]}]}]}]}]}

tps = {"name": "End Shot", "id": TPS_MAIN, "active": False, "children": [
    {"name": "Hero", "id": TPS_PLAYER, "components": [
        {"type": "Animator", "fields": {"controller": {"asset": "animators/TpsPlayer.json"}}},
        {"type": "CharacterRig", "fields": {"kind": "BossGunner", "eyeGlow": False}}]},
    {"name": "End Camera", "id": TPS_CAMERA, "position": [0, 2.2, 4.5], "rotation": [18, 180, 0], "components": [
        {"type": "Camera", "fields": {"fieldOfView": 60, "near": 0.1, "far": 200, "depth": 2, "clearFlags": "Sky"}}]}]}

crowd = {"name": "Crowd", "id": ZOMBIES, "active": False, "children": [
    {"name": f"Crowd Zombie {i + 1}", "position": [x, 0, z], "rotation": [0, yaw, 0], "components": [
        {"type": "CharacterRig", "fields": {"kind": "Zombie", "previewState": "Walk", "variant": i}}]}
    for i, (x, z, yaw) in enumerate([(-2.5, -15, 120), (2.5, -15.5, 240), (0, -20.5, 0), (-3, -20, 60)])]}

# --- pickups -------------------------------------------------------------------

def pickup(name, pos, material, size, component):
    # A trigger a little larger than the box, so walking over it is enough.
    return {"name": name, "layer": 11, "position": list(pos), "components": [
        {"type": "BoxCollider", "fields": {"size": [1.0, 1.2, 1.0], "center": [0, 0.6, 0], "isTrigger": True}},
        component], "children": [{"name": "Box", "position": [0, size[1] / 2, 0], "scale": list(size), "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cube", "material": {"asset": M + material + ".json"}}}]}]}


def ammo(kind, pos, rounds):
    index = [w[0] for w in WEAPONS].index(kind)
    return pickup(f"{kind} Ammo", pos, "Crate", (0.5, 0.3, 0.35),
                  {"type": "TriggerClip", "fields": {"weaponNumber": index, "ammo": rounds, "player": PLAYER}})


def grenade_box(pos):
    return pickup("Grenade Box", pos, "Metal", (0.3, 0.3, 0.3), {"type": "grenadepickup", "fields": {"player": PLAYER}})


pickups = {"name": "Pickups", "children": [
    ammo("Pistol", (3, 0, -16), 48), ammo("Pistol", (-12, 0, 4), 48), ammo("M64C", (-4, 0, -12), 90),
    ammo("Shotgun", (10, 0, 6), 16), ammo("Sniper", (16, 3, 21), 10), grenade_box((-3, 0, -15)),
    grenade_box((14, 0, -4)), grenade_box((-16, 1.2, -11)),
    # Beside the start of every mission: a crate to the left, two barrels ahead, coins to the right.
    props.crate("Supply Crate", (-3.5, 0, -18), ["Health", "Grenade", "Shield"], new_id),
    props.barrel("Barrel 1", (-1.4, 0, -12.8), new_id), props.barrel("Barrel 2", (1.4, 0, -12.8), new_id),
    props.coins("Coins", (3.5, 0, -19.5), 150, new_id),
    props.crate("Platform Crate", (14, 3, 21), ["Grenade", "Cash"], new_id, model="MysteryBox"),
    props.barrel("Barrel 3", (-8.8, 0, 4.8), new_id), props.barrel("Barrel 4", (11.5, 0, -4.5), new_id)]}
# Each mission adds its own along its route (under its inactive handler, so only its run shows them).
MISSION_PROPS = [
    [props.crate("Wave 2 Crate", (-12, 0, 0), ["Health", "Pistol2"], new_id, model="Bag"),
     props.barrel("Wave 2 Barrel", (-6, 0, 9), new_id)],
    [props.crate("Wave 2 Crate", (13, 0, 5), ["Health", "Grenade", "Shield"], new_id, model="Bag"),
     props.barrel("Wave 3 Barrel", (1, 0, 15), new_id), props.barrel("Wave 3 Barrel 2", (3, 0, 16.5), new_id)],
    [props.crate("Wave 2 Crate", (-15, 0, -2), ["Health", "Shield"], new_id, model="Bag"),
     props.crate("Boss Crate", (9, 0, -7), ["Grenade", "Health", "Cash"], new_id, model="MysteryBox"),
     props.barrel("Wave 3 Barrel", (4, 0, -3), new_id), props.barrel("Wave 3 Barrel 2", (5.5, 0, -0.5), new_id)],
]
for m, extra in zip(missions, MISSION_PROPS):
    m["children"] += extra

scene = {"objects": [
    {"template": "templates/Generic.json"},
    {"template": "templates/SoundController.json"},
    {"template": "templates/AdsManager.json"},
    {"template": "templates/AchievementsManager.json"},
    {"name": "World", "components": [{"type": "RenderSettings", "fields": {
        "fog": True, "fogMode": "ExponentialSquared", "fogColor": [0.46, 0.48, 0.52], "fogDensity": 0.025,
        "ambientColor": [0.3, 0.32, 0.4], "skyTop": [0.12, 0.16, 0.3], "skyHorizon": [0.55, 0.52, 0.55],
        "skyBottom": [0.25, 0.25, 0.27]}}]},
    {"name": "Sun", "rotation": [50, -35, 0], "components": [
        {"type": "Light", "fields": {"type": "Directional", "color": [1.0, 0.9, 0.8], "intensity": 1.0}}]},
    {"template": "templates/Arena.json"},
    player,
    wolf({"button": WOLF_BUTTON, "source": WOLF_SOURCE, "mouth": WOLF_MOUTH}),
    pickups,
    {"name": "Missions", "children": missions},
    tps,
    crowd,
    {"name": "Pool", "components": [{"type": "PoolingManager", "fields": {"pools": [
        {"name": "Crawlers", "typeOfObject": "Enemy", "objectTemplate": {"template": "templates/Crawler.json"}, "numberOfPool": 2},
        {"name": "Dogs", "typeOfObject": "SpecialEnemy", "objectTemplate": {"template": "templates/Dog.json"}, "numberOfPool": 2}]}},
        {"type": "CustomInputHandler", "fields": {"layerHit": 1 << 11}}]},
    {"name": "Game Controller", "components": [{"type": "GameController", "id": GC, "fields": {
        "mainPlayer": PLAYER, "missions": MISSION_IDS, "tpsMain": TPS_MAIN, "tpsPlayer": TPS_PLAYER,
        "tpsCamera": TPS_CAMERA, "zombies": ZOMBIES}}]},
    canvas,
]}
write("content/scenes/GamePlay.json", scene)
