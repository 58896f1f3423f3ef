"""The main menu's mission gates: the upgrade offer ("Upgarde your Weapon To
Complete Next Mission", for cash) and the claim popup (a free item when its
mission is unlocked). build() returns the two popups; the menu generator
places them over its screens and points its controller at them."""
from uiparts import AMBER, GREEN, WHITE, button, call, image, rect, stretch, text

GREY = (0.35, 0.37, 0.42, 0.9)
SHADE = (0.0, 0.0, 0.0, 0.6)
PANEL = (0.1, 0.12, 0.18, 0.97)

# (mission, item type) in priority order. The pistol of mission 2 refills the
# sidearm; its claim is kept apart from the purchase of the "Pistol2" item.
CLAIMS = [(2, "Pistol"), (3, "SMG"), (5, "Shotgun"), (7, "Sniper")]
# (mission, upgrade of the latest owned weapon, popup title) in priority order.
UPGRADES = [(2, "Damage", "WEAPON UPGRADE"), (3, "ClipSize", "BIGGER MAGAZINE"), (4, "Damage", "WEAPON UPGRADE"),
            (6, "Range", "LONGER REACH")]


def _text(name, oid, pos, size, value, font, color=WHITE, align="MiddleCenter"):
    return {"name": name, "id": oid, "components": [rect((0.5, 0.5), pos, size), text(value, font, color, align)]}


def _fields(new_id):
    return {k: new_id() for k in ("name", "detail", "price", "amountTitle", "amount", "icon")}


def _panel(ids, heading, extra):
    """The shared body of both popups: title, icon, description, amount and price."""
    return [
        {"name": "Panel", "components": [rect((0.5, 0.5), (0, 0), (1100, 700)), image(PANEL)]},
        _text("Heading", ids["heading"], (0, 300), (1000, 50), heading, 30, (0.8, 0.82, 0.9, 1)),
        _text("Name", ids["name"], (0, 240), (1000, 80), "", 52, AMBER),
        {"name": "Icon", "id": ids["icon"], "components": [rect((0.5, 0.5), (-280, 60), (360, 220)),
                                                          image(WHITE, False, {"preserveAspect": True})]},
        _text("Detail", ids["detail"], (220, 110), (560, 120), "", 30),
        _text("Amount Title", ids["amountTitle"], (120, 10), (360, 50), "", 30, (0.8, 0.82, 0.9, 1), "MiddleRight"),
        _text("Amount", ids["amount"], (400, 10), (160, 50), "", 34, AMBER, "MiddleLeft"),
        {"name": "Price", "components": [rect((0.5, 0.5), (220, -60), (300, 64)), image((0.05, 0.06, 0.08, 0.8), False)],
         "children": [{"name": "Icon", "components": [rect((0, 0.5), (36, 0), (48, 48)), image(WHITE, False, sprite="Cash")]},
                      {"name": "Value", "id": ids["price"], "components": [rect((0.5, 0.5), (30, 0), (200, 64)),
                                                                           text("0", 36, AMBER)]}]},
    ] + extra


def build(new_id):
    claim_id, upgrade_id = new_id(), new_id()
    c, u = _fields(new_id), _fields(new_id)
    c["heading"], u["heading"] = new_id(), new_id()
    group, bar_tmpl = new_id(), new_id()
    bar_title, bar_value, bar_fill = new_id(), new_id(), new_id()
    bar = {"name": "Upgrade Bar", "active": False, "components": [
        rect((0, 1), (0, 0), (460, 44)),
        {"type": "InventoryUpgrade", "id": bar_tmpl, "fields": {"_TiteText": bar_title, "_ValueText": bar_value,
                                                               "_Filler": bar_fill}}], "children": [
        {"name": "Title", "id": bar_title, "components": [rect((0, 0.5), (70, 0), (140, 40)), text("", 22, WHITE, "MiddleLeft")]},
        {"name": "Track", "components": [rect((0, 0.5), (290, 0), (260, 14)), image((0.2, 0.22, 0.26, 1), False)],
         "children": [{"name": "Fill", "id": bar_fill, "components": [stretch(), image(GREEN, False, {
             "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})]}]},
        {"name": "Value", "id": bar_value, "components": [rect((1, 0.5), (-30, 0), (60, 40)), text("0", 22, AMBER)]}]}
    claim = {"name": "Claim Offer", "active": False, "components": [
        stretch(), image(SHADE),
        {"type": "MissionClaimInventory", "id": claim_id, "fields": {
            "claimInventories": [{"name": "ivClaim", "missionNo": m, "type": t} for m, t in CLAIMS],
            **{k: c[k] for k in ("name", "detail", "price", "amountTitle", "amount", "icon")},
            "upgradeGroup": group, "upgradeTemplate": bar_tmpl}}],
        "children": _panel(c, "A REWARD FOR REACHING THIS MISSION", [
            {"name": "Upgrades", "id": group, "components": [
                rect((0.5, 0.5), (-280, -160), (460, 150)),
                {"type": "LayoutGroup", "fields": {"direction": "Vertical", "spacing": [0, 6]}}]},
            _text("Free", new_id(), (220, -130), (300, 50), "FREE", 34, GREEN),
            button("Claim", (220, -260), (340, 100), GREEN, "CLAIM", [call(claim_id, "OnClaimButton")]),
            {"name": "Templates", "active": False, "children": [bar]}])}
    upgrade = {"name": "Upgrade Offer", "active": False, "components": [
        stretch(), image(SHADE),
        {"type": "MissionUpgradeInventory", "id": upgrade_id, "fields": {
            "upgradeList": [{"name": n, "missionNo": m, "UpgradeType": t} for m, t, n in UPGRADES],
            **{k: u[k] for k in ("name", "detail", "price", "amountTitle", "amount", "icon")}}}],
        "children": _panel(u, "YOUR WEAPON", [
            button("Upgrade", (150, -260), (340, 100), GREEN, "UPGRADE", [call(upgrade_id, "OnUpgradeButton")]),
            button("Later", (-250, -260), (300, 100), GREY, "LATER", [call(upgrade_id, "OnCloseButton")])])}
    return claim, claim_id, upgrade, upgrade_id
