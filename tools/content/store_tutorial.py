"""The store tutorial of the main menu, shown once the first mission is won:
the menu dimmed around the STORE button, the store dimmed around the chosen
weapon with a pointer at BUY, then a pointer at the store's PLAY. The dims
only darken (taps go through them), so no popup can be stuck behind them.
make_menu.py places what build() returns."""
import json

from uiparts import AMBER, WHITE, image, rect, stretch, text

DIM = (0, 0, 0, 0.6)
GLOW = (1, 0.8, 0.2, 0.35)
BOX = (0.05, 0.06, 0.08, 0.95)
MISSION = 2  # the unlocked mission at which it runs: the first one is won
WEAPON = "Pistol2"  # what a first mission's pay buys: the next mission's gun


def _dim(name, anchor_min, anchor_max, pos, size, pivot):
    return {"name": name, "components": [rect(anchor_min, pos, size, anchor_max=anchor_max, pivot=pivot),
                                         image(DIM, False)]}


def _pulse():
    return {"type": "TweenerUI", "fields": {"tweens": [{
        "initialVector": [1, 1, 1], "finalVector": [1.1, 1.1, 1], "speed": 0.5, "tweenType": "scale",
        "type": "InOutSine", "pingPong": True}]}}


def _pointer(name, oid, anchor, control_pos, control_size, box_pos, title, keys):
    """A pulsing highlight over a control and, beside it, a box with an arrow pointing left at it."""
    w, h = control_size
    return {"name": name, **({"id": oid} if oid else {}), "active": False, "components": [stretch()], "children": [
        {"name": "Glow", "components": [rect(anchor, control_pos, (w + 30, h + 30)), image(GLOW, False), _pulse()]},
        {"name": "Box", "components": [rect(anchor, box_pos, (460, 110)), image(BOX, False)], "children": [
            {"name": "Arrow", "components": [rect((0, 0.5), (40, 0), (50, 50)),
                                             image(AMBER, False, sprite="ArrowLeft")]},
            {"name": "Text", "components": [rect((0.5, 0.5), (30, 16), (380, 44)), text(title, 30, AMBER)]},
            {"name": "Keys", "components": [rect((0.5, 0.5), (30, -28), (380, 30)),
                                            text(keys, 22, WHITE, bold=False)]}]}]}


def item_index(group, type_name):
    """The card a store tab shows the item on: its place among the inventory's items of the group."""
    with open("content/assets/InventoryDetail.json") as f:
        items = json.load(f)["fields"]["ivList"]
    return [i["type"] for i in items if i.get("uiGroup") == group].index(type_name)


def build(new_id, store, tab, group, store_button, buy_button, play_button):
    """store: the InventoryStore's id; tab: the index of the tab that lists
    WEAPON, whose group is `group`; store_button, buy_button, play_button:
    (anchor, position, size) of the menu's STORE button, a tab's BUY button
    and the store's PLAY button.
    Returns (the tutorial object for the menu canvas, the dims and pointer of
    the main screen, the dims and pointers of the store)."""
    menu_mask, buy_pointer, play_pointer = new_id(), new_id(), new_id()
    store_dims = new_id()
    # The menu, dark but for a hole where the STORE button is (anchored on the
    # left, half-way up, like the button).
    (_, sy), (sx, sy_off), (bw, bh) = store_button[0], store_button[1], store_button[2]
    left, right, bottom, top = sx - bw / 2, sx + bw / 2, sy_off - bh / 2, sy_off + bh / 2
    assert sy == 0.5, "the hole is cut for a button anchored half-way up"
    menu = {"name": "Store Tutorial", "id": menu_mask, "active": False, "components": [stretch()], "children": [
        _dim("Top", (0, 0.5), (1, 1), (0, top), (0, -top), (0.5, 0)),
        _dim("Bottom", (0, 0), (1, 0.5), (0, bottom), (0, bottom), (0.5, 1)),
        _dim("Left", (0, 0.5), (0, 0.5), (0, sy_off), (left, bh), (0, 0.5)),
        _dim("Right", (0, 0.5), (1, 0.5), (right, sy_off), (-right, bh), (0, 0.5)),
        {**_pointer("Pointer", None, store_button[0], store_button[1], store_button[2], (right + 260, sy_off),
                 "SPEND YOUR PAY", "open the STORE"), "active": True}]}
    # The store: the tabs and the upgrade bars dimmed; the chosen
    # weapon, its price and BUY lit.
    dims = {"name": "Tutorial Dims", "id": store_dims, "active": False, "components": [stretch()], "children": [
        _dim("Tabs", (0, 1), (0, 1), (620, -110), (1180, 84), (0.5, 0.5)),
        _dim("Upgrades", (0, 1), (0, 1), (330, -640), (640, 260), (0.5, 0.5))]}
    buy_anchor, buy_pos, buy_size = buy_button
    buy = _pointer("Buy Pointer", buy_pointer, buy_anchor, buy_pos, buy_size, (buy_pos[0] + 730, buy_pos[1]),
                   "BUY THIS GUN", "tap BUY")
    play_anchor, play_pos, play_size = play_button
    play = _pointer("Play Pointer", play_pointer, play_anchor, play_pos, play_size,
                    (play_pos[0] - 420, play_pos[1] + 120), "NOW TRY IT OUT", "tap PLAY")
    # The play pointer's box sits to the left and above: its arrow would point away.
    del play["children"][1]["children"][0]
    tutorial = {"name": "Store Tutorial", "components": [{"type": "WeaponPurchaseTutorial", "fields": {"tutorialUI": {
        "ivStore": store, "groupHandlerIndex": tab, "ItemIndex": item_index(group, WEAPON), "mission": MISSION,
        "purchaseSteps": [
            {"name": "Buy", "type": "Buy", "active": buy_pointer},
            # Back in the menu nothing points at the store any more.
            {"name": "Play", "type": "Play", "active": play_pointer, "hide": menu_mask}],
        "Masks": [menu_mask, store_dims]}}}]}
    return tutorial, menu, [dims, buy, play]
