"""The loot-box screen of the main menu: the seven day cards, the box with its
animator graph (content/animators/LootBox.json: shakes on "Ready", opens on
"Open", closes on "Start"), the cards dealt from it, COLLECT, the clock to the
next box and the row of teasers; and the screen's own graph
(content/animators/LootStore.json: "Out" slides the day cards away while a box
is open). build() returns the screen's root; the menu generator places it."""
from contentfile import write
from uiparts import AMBER, BLUE, GREEN, WHITE, button, call, image, rect, stretch, text

CARD = (0.16, 0.18, 0.24, 1)
PANEL = (0.1, 0.12, 0.18, 0.95)
GOLD_GLOW = (1.0, 0.85, 0.35, 0.8)

# Each day: (name, item types in the box). One portion of each is collected.
DAYS = [
    ("Supplies", ["Grenade", "Health"]),
    ("Cash Stash", ["Cash", "Grenade"]),
    ("Medic Kit", ["Health", "Shield", "Grenade"]),
    ("Bunker Box", ["Cash", "Shield"]),
    ("Field Pack", ["Grenade", "Health", "Cash"]),
    ("Armoury", ["Shield", "Health", "Grenade"]),
    ("Jackpot", ["Cash", "Grenade", "Health", "Shield"]),
]
# Where dealt cards come to rest, by position (as many as the longest day).
END_X = [-330, 330, -760, 760]
assert max(len(t) for _, t in DAYS) <= len(END_X)


def _graphs():
    trig = lambda n: {"name": n, "type": "Trigger"}
    on = lambda p: [{"parameter": p, "mode": "If"}]
    write("content/animators/LootBox.json", {"type": "AnimatorController", "fields": {
        "parameters": [trig("Ready"), trig("Open"), trig("Start")],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 1, "loop": True}, {"name": "Ready", "length": 1, "loop": True},
            {"name": "Opened", "length": 1, "loop": True}], "transitions": [
            {"from": "Idle", "to": "Ready", "conditions": on("Ready")},
            {"from": "Ready", "to": "Opened", "conditions": on("Open")},
            {"from": "*", "to": "Idle", "conditions": on("Start")}]}]}})
    write("content/animators/LootStore.json", {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Out", "type": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "In", "states": [
            {"name": "In", "length": 1, "loop": True}, {"name": "Out", "length": 1, "loop": True}], "transitions": [
            {"from": "In", "to": "Out", "conditions": on("Out")},
            {"from": "Out", "to": "In", "conditions": [{"parameter": "Out", "mode": "IfNot"}]}]}]}})


def _tween(kind, a, b, speed, ease="OutCubic", wait=0.0, ping=False):
    return {"initialVector": list(a), "finalVector": list(b), "speed": speed, "startingWait": wait, "tweenType": kind,
            "type": ease, "pingPong": ping}


def _text(name, oid, pos, size, value, font, color=WHITE, anchor=(0.5, 0.5)):
    return {"name": name, "id": oid, "components": [rect(anchor, pos, size), text(value, font, color)]}


def _card(new_id, name, size, oid=None, clickable=False, mark=False, active=True):
    """A LootsItem: title, description and icon (and the collected mark)."""
    card, title, amount, icon, collect = oid or new_id(), new_id(), new_id(), new_id(), new_id()
    w, h = size
    comps = [rect((0.5, 0.5), (0, 0), size), image(CARD),
             {"type": "LootsItem", "id": card, "fields": {"Title": title, "Amount": amount, "Icon": icon,
                                                          **({"collect": collect} if mark else {})}}]
    if clickable:
        comps.append({"type": "Button"})
    kids = [
        {"name": "Icon", "id": icon, "components": [rect((0.5, 0.5), (0, h * 0.08), (w * 0.6, h * 0.45)),
                                                    image(WHITE, False, {"preserveAspect": True})]},
        _text("Title", title, (0, h / 2 - 22), (w - 10, 34), "", 24 if h < 200 else 28, AMBER),
        _text("Amount", amount, (0, -h / 2 + 22), (w - 10, 30), "", 22)]
    if mark:
        kids.append({"name": "Collected", "id": collect, "active": False, "components": [
            rect((1, 1), (-24, -24), (40, 40)), image(WHITE, False, sprite="Check")]})
    return card, {"name": name, "active": active, "components": comps, "children": kids}


def build(new_id, screen):
    """The screen as `screen(name, children, comps)` of the menu generator frames it."""
    _graphs()
    store, box, chest, glow, table, start, open_btn, collect_btn, hint, clock, teasers, days_row = \
        (new_id() for _ in range(12))
    ends = [new_id() for _ in END_X]

    day_cards, day_records = [], []
    for i, (day_name, types) in enumerate(DAYS):
        card, obj = _card(new_id, f"Day {i + 1}", (230, 180), clickable=True, mark=True)
        obj["components"][0] = rect((0.5, 0.5), (-780 + i * 260, 0), (230, 180))
        day_cards.append(obj)
        day_records.append({"Name": day_name, "NO": i + 1, "mainIcon": {"asset": "sprites/Chest.json"},
                            "types": types})

    deal_id, deal = _card(new_id, "Dealt Card", (220, 250), active=False)
    hint_id, teaser = _card(new_id, "Teaser", (260, 130), active=False)
    teaser["components"][0] = rect((0.5, 0.5), (0, 0), (260, 130))

    box_obj = {"name": "Box", "id": box, "components": [
        rect((0.5, 0.5), (0, 20), (300, 300)),
        {"type": "Animator", "id": new_id(), "fields": {"controller": {"asset": "animators/LootBox.json"}}},
        {"type": "StateTweens", "fields": {"entries": [
            {"state": "Idle", "element": chest, "tweens": [_tween("scale", (1, 1, 1), (1, 1, 1), 0.01)]},
            {"state": "Idle", "element": glow, "show": 0},
            {"state": "Ready", "element": chest,
             "tweens": [_tween("scale", (1, 1, 1), (1.12, 1.12, 1), 0.12, "InOutSine", ping=True)]},
            {"state": "Opened", "element": chest, "tweens": [_tween("scale", (1.12, 1.12, 1), (1.3, 1.3, 1), 0.3, "OutBack")]},
            {"state": "Opened", "element": glow, "show": 1,
             "tweens": [_tween("scale", (0.4, 0.4, 1), (1.8, 1.8, 1), 0.4, "OutBack")]}]}}],
        "children": [
            {"name": "Glow", "id": glow, "active": False, "components": [stretch(), image(GOLD_GLOW, False, sprite="Star")]},
            {"name": "Chest", "id": chest, "components": [stretch(), image(WHITE, False, sprite="Chest")]}]}

    children = [
        {"name": "Title", "components": [rect((0.5, 1), (0, -60), (1000, 90)), text("LOOT BOX", 56, AMBER)]},
        {"name": "Days", "id": days_row, "components": [rect((0.5, 1), (0, -220), (1800, 190))], "children": day_cards},
        box_obj,
        {"name": "Start Point", "id": start, "components": [rect((0.5, 0.5), (0, 20), (10, 10))]},
        *[{"name": f"End {k + 1}", "id": e, "components": [rect((0.5, 0.5), (x, 20), (10, 10))]}
          for k, (e, x) in enumerate(zip(ends, END_X))],
        {"name": "Table", "id": table, "components": [stretch()]},
        button("Open", (0, -190), (340, 100), GREEN, "OPEN", [], oid=open_btn),
        # Below the open chest, which has grown by then.
        dict(button("Collect", (0, -265), (340, 100), AMBER, "COLLECT", [], oid=collect_btn), active=False),
        _text("Next Time", hint, (0, -170), (900, 50), "Your next box is ready in", 32),
        _text("Timer", clock, (0, -235), (600, 80), "00 : 00 : 00", 64, AMBER),
        {"name": "Teasers", "id": teasers, "components": [
            rect((0.5, 0), (0, 100), (1500, 140)),
            {"type": "LayoutGroup", "fields": {"direction": "Horizontal", "spacing": [20, 0]}}]},
        {"name": "Templates", "active": False, "children": [deal, teaser]},
    ]
    root = screen("Loot Store", children, [
        {"type": "Animator", "id": new_id(), "fields": {"controller": {"asset": "animators/LootStore.json"}}},
        {"type": "StateTweens", "fields": {"entries": [
            {"state": "In", "element": days_row, "tweens": [_tween("position", (0, 80, 0), (0, -220, 0), 0.3)]},
            {"state": "In", "element": teasers, "show": 1},
            {"state": "Out", "element": days_row, "tweens": [_tween("position", (0, -220, 0), (0, 400, 0), 0.3, "InCubic")]},
            {"state": "Out", "element": teasers, "show": 0}]}},
        {"type": "LootsStore", "id": store, "fields": {
            "loots": {"OpenButton": open_btn, "mainItemsList": [c["components"][2]["id"] for c in day_cards],
                      "hintItem": hint_id, "hintGroup": teasers, "hintMax": 5, "days": day_records},
            "lootsBox": box, "itemTemplate": deal_id, "groupObject": table, "Collect": collect_btn,
            "NextTimeHint": hint, "timer": clock, "startPoint": start, "endPoint": ends}}])
    # the animators sit on the box and on the screen itself
    fields = root["components"][-1]["fields"]
    fields["boxAnimator"] = box_obj["components"][1]["id"]
    fields["storeAnimator"] = root["components"][-3]["id"]
    return root
