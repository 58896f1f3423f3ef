"""The first-run tutorial on the heads-up display: the skip button, a hint
and a pulsing highlight for each step, and the SMG a first run may try.
make_gameplay.py places what build() returns as the last child of the HUD, so
the hints draw over the controls and go with the HUD at the end of a run."""
from uiparts import AMBER, DARK, RED, WHITE, button, call, image, rect, text

HINT_TEXT = (1, 0.85, 0.3, 1)
GLOW = (1, 0.8, 0.2, 0.35)
SMG = 8  # the carried weapon a Switch step waits for
# The layers whose colliders count as enemies for the aim step: the enemies' hit parts.
ENEMY_HIT_LAYER = 14


def _pulse():
    return {"type": "TweenerUI", "fields": {"tweens": [{
        "initialVector": [1, 1, 1], "finalVector": [1.15, 1.15, 1], "speed": 0.5, "tweenType": "scale",
        "type": "InOutSine", "pingPong": True}]}}


def _hint(new_id, name, lines, glow=None):
    """A hint box near the top of the screen; `glow` (anchor, position, size)
    puts a pulsing highlight over the control the step teaches."""
    oid = new_id()
    title, keys = lines
    children = [{"name": "Box", "components": [rect((0.5, 1), (0, -250), (1100, 110)), image(DARK, False)],
                 "children": [
                     {"name": "Text", "components": [rect((0.5, 0.5), (0, 16), (1060, 50)),
                                                     text(title, 36, HINT_TEXT)]},
                     {"name": "Keys", "components": [rect((0.5, 0.5), (0, -30), (1060, 34)),
                                                     text(keys, 24, WHITE, bold=False)]}]}]
    if glow:
        anchor, pos, size = glow
        children.append({"name": "Glow", "components": [rect(anchor, pos, (size[0] + 30, size[1] + 30)),
                                                         image(GLOW, False), _pulse()]})
    return oid, {"name": f"{name} Hint", "id": oid, "active": False, "components": [
        rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))], "children": children}


def build(new_id, display, camera, controls):
    """display: the UIController's id; camera: the player camera's id;
    controls: {name: (id, anchor, position, size)} of the display's controls,
    with "Fire", "Reload", "Bat", "Auto Fire", "Aim Toggle" and every control
    hidden while the tutorial runs (all but the stick, the look area, the
    inventory, pause and dog buttons).
    Returns (the Tutorial object, its component's id)."""
    group, tutorial, skip, smg = new_id(), new_id(), new_id(), new_id()

    def glow_of(name):
        _, anchor, pos, size = controls[name]
        return anchor, pos, size

    smg_place = ((0.5, 0), (0, 260), (260, 120))
    aim_ring = ((0.5, 0.5), (0, 0), (60, 60))
    # (step, its control, the control goes again at the step's end, hint lines, highlight)
    plan = [
        ("Aim", None, True, ("AIM AT A ZOMBIE", "drag on the screen, or hold the right mouse button and move"),
         aim_ring),
        ("Fire", "Fire", False, ("FIRE! AIM FOR THE HEAD", "tap FIRE, or click / Ctrl"), glow_of("Fire")),
        ("Reload", "Reload", False, ("RELOAD BEFORE THEY GET CLOSE", "tap RELOAD, or R"), glow_of("Reload")),
        ("Bat", "Bat", False, ("SWING THE BAT AT ANYTHING CLOSE", "tap BAT, or B"), glow_of("Bat")),
        ("Switch", None, True, ("TRY THE SMG FOR THIS MISSION", "tap the SMG"), smg_place),
        ("AutoFire", "Auto Fire", False,
         ("AUTO FIRE: THE GUN SHOOTS BY ITSELF", "tap AUTO FIRE, or T: it fires while a zombie is in your sights"),
         glow_of("Auto Fire")),
        ("Zoom", "Aim Toggle", False, ("ZOOM IN FOR A CLEAN SHOT", "tap the sight, or E"), glow_of("Aim Toggle")),
    ]
    try_smg = {"name": "Try SMG", "id": smg, "active": False, "components": [
        rect(*smg_place), image(DARK), {"type": "Button", "fields": {
            "onClick": [call(display, "SwitchWeapon", "Int", SMG)]}}], "children": [
        {"name": "Icon", "components": [rect((0.5, 0.5), (0, 12), (200, 80)), image(WHITE, False, sprite="SMG")]},
        {"name": "Caption", "components": [rect((0.5, 0), (0, 18), (240, 30)), text("SMG", 24, AMBER)]}]}
    children, steps = [], []
    for step_type, control, goes, lines, glow in plan:
        hint_id, hint = _hint(new_id, step_type, lines, glow)
        children.append(hint)
        shown = {"Switch": smg}.get(step_type, controls[control][0] if control else None)
        step = {"name": step_type, "type": step_type, "hintObject": hint_id, "isHide": goes}
        if shown:
            step["Object"] = shown
        steps.append(step)
    taught = {"Fire", "Reload", "Bat", "Auto Fire", "Aim Toggle"}
    assert taught <= set(controls), "a step teaches a control the display does not have"
    skip_button = button("Skip", (-200, -160), (260, 70), RED, "SKIP TUTORIAL", [], anchor=(1, 1), oid=skip)
    skip_button["active"] = False  # shown when the tutorial is due
    obj = {"name": "Tutorial", "id": group, "components": [
        rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)),
        {"type": "MissionTutorial", "id": tutorial, "fields": {
            "steps": steps, "startList": [c[0] for c in controls.values()], "tutorialGroup": group,
            "skipButton": skip, "mycamera": camera, "enemyMask": 1 << ENEMY_HIT_LAYER}}],
        "children": children + [try_smg, skip_button]}
    return obj, tutorial
