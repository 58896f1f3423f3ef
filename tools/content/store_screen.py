"""The weapon store screen of the main menu: a tab per item group with its
cards, the chosen item's details, price, buy buttons and upgrade bars, the
3D preview models, and the no-cash panel. build() returns the screen and the
preview root; the menu generator places both."""
from uiparts import AMBER, BLUE, DARK, GREEN, RED, WHITE, button, call, image, label, rect, stretch, text
from weapons_table import WEAPONS

# Tabs in the order shown: (group, caption, icon, item types in inventory order).
TABS = [("Pistol", "PISTOLS", "GroupPistol"), ("ShotGun", "SHOTGUNS", "GroupShotgun"),
        ("Rifle", "RIFLES", "GroupRifle"), ("Sniper", "SNIPERS", "GroupSniper"), ("Health", "ITEMS", "Health")]
PANEL = (0.08, 0.09, 0.12, 1)
CARD = (0.16, 0.18, 0.22, 1)
NORMAL, SELECTED = [0.2, 0.22, 0.27, 1], [0.95, 0.7, 0.15, 1]
M = "assets/materials/"
# (anchor, position, size) of a tab's BUY button and of the store's PLAY button.
BUY = ((0, 1), (170, -470), (260, 80))
PLAY = ((1, 0), (-200, 330), (300, 100))


def _text(name, oid, anchor, pos, size, value, font, color=WHITE, align="MiddleCenter"):
    return {"name": name, "id": oid, "components": [rect(anchor, pos, size), text(value, font, color, align)]}


def _card(new_id):
    card, name, icon, sel = new_id(), new_id(), new_id(), new_id()
    return {"name": "Card", "active": False, "components": [
        rect((0.5, 0.5), (0, 0), (210, 150)), image(CARD),
        {"type": "Button", "fields": {"onClick": [call(card, "OnItemClick")]}},
        {"type": "StoreItem", "id": card, "fields": {"name": name, "Icon": icon, "selector": sel}}], "children": [
        {"name": "Selected", "id": sel, "active": False, "components": [stretch(), image((0.95, 0.7, 0.15, 0.35), False)]},
        {"name": "Icon", "id": icon, "components": [rect((0.5, 0.5), (0, 14), (180, 90)), image(WHITE, False, {"preserveAspect": True})]},
        _text("Name", name, (0.5, 0), (0, 20), (200, 30), "", 20)]}


def _upgrade_bar(new_id, k):
    bar, title, value, fill, btn = new_id(), new_id(), new_id(), new_id(), new_id()
    return bar, {"name": f"Upgrade {k + 1}", "components": [rect((0, 1), (330, -560 - k * 80), (600, 64)),
                                                           {"type": "InventoryUpgrade", "id": bar, "fields": {
        "upgradeButton": btn, "_TiteText": title, "_ValueText": value, "_Filler": fill}}], "children": [
        # The bar binds its button itself; a tap offers the next level in the message box.
        {"name": "Button", "id": btn, "components": [rect((1, 0.5), (-32, 0), (60, 60)), image(WHITE), {"type": "Button"}]},
        _text("Title", title, (0, 0.5), (90, 14), (180, 30), "", 22, WHITE, "MiddleLeft"),
        {"name": "Track", "components": [rect((0, 0.5), (250, -14), (500, 14)), image((0.2, 0.22, 0.26, 1), False)],
         "children": [{"name": "Fill", "id": fill, "components": [stretch(), image(GREEN, False, {
             "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})]}]},
        _text("Value", value, (1, 0.5), (-110, 14), (90, 30), "0", 22, AMBER, "MiddleRight")]}


def _tab(new_id, group, caption):
    ids = {k: new_id() for k in ("tab", "name", "detail", "amountTitle", "amount", "addAmount", "add", "price",
                                 "unlock", "videoLabel", "owned", "cash", "video", "cards", "window", "template", "scroll",
                                 "scrollHandle")}
    bars = [_upgrade_bar(new_id, k) for k in range(3)]
    tab = ids["tab"]
    info = [
        _text("Name", ids["name"], (0, 1), (330, -200), (600, 70), "", 48, AMBER, "MiddleLeft"),
        _text("Detail", ids["detail"], (0, 1), (330, -260), (600, 50), "", 26, WHITE, "MiddleLeft"),
        _text("Amount Title", ids["amountTitle"], (0, 1), (130, -320), (200, 40), "", 26, (0.8, 0.8, 0.8, 1), "MiddleLeft"),
        _text("Amount", ids["amount"], (0, 1), (290, -320), (100, 40), "00", 30, AMBER, "MiddleLeft"),
        {"name": "Price", "components": [rect((0, 1), (170, -390), (260, 60)), image(DARK, False)], "children": [
            {"name": "Icon", "components": [rect((0, 0.5), (36, 0), (48, 48)), image(WHITE, False, sprite="Cash")]},
            {"name": "Value", "id": ids["price"], "components": [rect((0.5, 0.5), (30, 0), (180, 60)), text("0", 34, AMBER)]}]},
        _text("Unlock", ids["unlock"], (0, 1), (560, -390), (360, 40), "", 24, RED, "MiddleLeft"),
        {"name": "Owned", "id": ids["owned"], "active": False, "components": [rect((0, 1), (170, -470), (260, 70)), image(GREEN, False)],
         "children": [label("OWNED", 30)]},
        button("Buy", BUY[1], BUY[2], GREEN, "BUY", [], anchor=BUY[0], oid=ids["cash"]),
        {"name": "Watch Video", "id": ids["video"], "components": [rect((0, 1), (480, -470), (320, 80)), image(BLUE),
                                                                   {"type": "Button"}], "children": [
            {"name": "Icon", "components": [rect((0, 0.5), (40, 0), (52, 52)), image(WHITE, False, sprite="Video")]},
            {"name": "Label", "id": ids["videoLabel"], "components": [rect((0.5, 0.5), (28, 0), (250, 80)), text("Watch Video 0/0", 24)]}]},
        {"name": "Add", "id": ids["add"], "components": [rect((0, 1), (170, -470), (260, 80)), image(GREEN),
                                                         {"type": "Button"}], "children": [
            {"name": "Label", "components": [rect((0.5, 0.5), (-30, 0), (160, 80)), text("ADD", 30)]},
            {"name": "Portion", "id": ids["addAmount"], "components": [rect((1, 0.5), (-50, 0), (80, 80)), text("00", 28, AMBER)]}]},
    ] + [b for _, b in bars]
    strip = [
        # The cards scroll inside their window; the scroll bar follows the chosen card.
        {"name": "Card Window", "id": ids["window"], "components": [
            rect((0.5, 0), (0, 150), (1500, 160)), {"type": "RectMask"},
            {"type": "ScrollRect", "fields": {"content": ids["cards"], "viewport": ids["window"], "horizontal": True,
                                              "vertical": False, "horizontalScrollbar": ids["scroll"]}}], "children": [
            {"name": "Cards", "id": ids["cards"], "components": [
                rect((0, 0.5), (0, 0), (1500, 160), pivot=(0, 0.5)),
                {"type": "LayoutGroup", "fields": {"direction": "Horizontal", "spacing": [12, 0], "fitContent": True}}]}]},
        button("Prev", (90, 150), (100, 150), DARK, "<", [call(tab, "PrevItemScroll")], anchor=(0, 0)),
        button("Next", (-90, 150), (100, 150), DARK, ">", [call(tab, "NextItemScroll")], anchor=(1, 0)),
        {"name": "Scroll", "id": ids["scroll"], "components": [
            rect((0.5, 0), (0, 50), (1500, 16)), image((0.2, 0.22, 0.26, 1)),
            {"type": "Scrollbar", "fields": {"handleRect": ids["scrollHandle"], "size": 0.1}}], "children": [
            {"name": "Handle", "id": ids["scrollHandle"], "components": [rect((0, 0.5), (0, 0), (150, 16)), image(AMBER)]}]},
        {"name": "Templates", "active": False, "children": [{**_card(new_id), "id": ids["template"]}]},
    ]
    obj = {"name": f"{caption.title()} Tab", "active": False, "components": [
        stretch(),
        {"type": "ItemGroupHandler", "id": tab, "fields": {
            "ivGroup": group, "nameText": ids["name"], "detailText": ids["detail"],
            "amountTitleText": ids["amountTitle"], "amounText": ids["amount"], "addAmountText": ids["addAmount"],
            "addItemButton": ids["add"], "cashPrice": ids["price"], "unlockAtLevel": ids["unlock"],
            "watchVideoLabel": ids["videoLabel"], "selectedText": ids["owned"], "buyViaCash": ids["cash"],
            "buyViaVideo": ids["video"], "itemTemplate": ids["template"], "canvasGroup": ids["cards"],
            "scrollbar": ids["scroll"], "ivUpgradeList": [b for b, _ in bars]}}],
        "children": info + strip}
    return tab, obj


def _no_cash(new_id):
    panel, back, watch, details = new_id(), new_id(), new_id(), new_id()
    return panel, {"name": "No Cash", "id": panel, "active": False, "components": [
        stretch(), image((0, 0, 0, 0.7)),
        {"type": "NoCashPanel", "fields": {"backBtn": back, "watchVideoBtn": watch, "details": details}}], "children": [
        {"name": "Box", "components": [rect((0.5, 0.5), (0, 0), (900, 520)), image(PANEL)], "children": [
            {"name": "Title", "components": [rect((0.5, 1), (0, -70), (800, 80)), text("NOT ENOUGH CASH", 52, RED)]},
            {"name": "Icon", "components": [rect((0.5, 0.5), (0, 60), (120, 120)), image(WHITE, False, sprite="Cash")]},
            {"name": "Details", "id": details, "components": [rect((0.5, 0.5), (0, -50), (820, 80)), text("", 30)]},
            button("Back", (-200, 80), (300, 100), RED, "BACK", [], anchor=(0.5, 0), oid=back),
            button("Watch", (200, 80), (320, 100), GREEN, "WATCH VIDEO", [], anchor=(0.5, 0), oid=watch)]}]}


def _model(type_name, rig_model):
    if rig_model:
        parts = [{"name": "Rig", "rotation": [0, 90, 0], "scale": [1.0, 1.0, 1.0], "components": [
            {"type": "CharacterRig", "fields": {"kind": "Weapon", "weapon": rig_model}}]}]
    elif type_name == "Health":
        parts = [{"name": "Case", "scale": [0.9, 0.6, 0.3], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cube", "material": {"asset": M + "Barrel.json"}}}]},
                 {"name": "Cross", "position": [0, 0, -0.16], "scale": [0.5, 0.14, 0.02], "components": [
                     {"type": "MeshRenderer", "fields": {"mesh": "Cube", "material": {"asset": M + "LampGlow.json"}}}]},
                 {"name": "Cross Up", "position": [0, 0, -0.16], "scale": [0.14, 0.4, 0.02], "components": [
                     {"type": "MeshRenderer", "fields": {"mesh": "Cube", "material": {"asset": M + "LampGlow.json"}}}]}]
    else:  # Shield
        parts = [{"name": "Disc", "rotation": [90, 0, 0], "scale": [0.9, 0.08, 0.9], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "material": {"asset": M + "Metal.json"}}}]}]
    return {"name": type_name, "active": False, "children": parts}


def build(new_id, back=None):
    """Returns (store screen under the menu canvas, preview models root, the store component id).
    back: the calls of the BACK button (by default it only closes the store)."""
    store, cash, models, play = new_id(), new_id(), new_id(), new_id()
    tabs, tab_buttons, tab_images = [], [], []
    for i, (group, caption, sprite) in enumerate(TABS):
        tab_id, obj = _tab(new_id, group, caption)
        tabs.append(obj)
        img = new_id()
        tab_images.append(img)
        tab_buttons.append({"name": f"Tab {caption.title()}", "components": [
            rect((0, 1), (160 + i * 230, -110), (220, 70)), {"type": "Image", "id": img, "fields": {"color": NORMAL}},
            {"type": "Button", "fields": {"onClick": [call(store, "OpenWeaponPanel", "Int", i)]}}], "children": [
            {"name": "Icon", "components": [rect((0, 0.5), (40, 0), (56, 40)), image(WHITE, False, sprite=sprite)]},
            # centred in the room right of the icon, so the icon never covers a letter
            {"name": "Label", "components": [rect((0, 0.5), (142, 0), (148, 70)), text(caption, 22)]}]})
    tab_ids = [t["components"][1]["id"] for t in tabs]
    no_cash_id, no_cash = _no_cash(new_id)
    # Opaque everywhere but the window on the right where the preview turns.
    backdrop = [{"name": f"Backdrop {n}", "components": [rect(a, (0, 0), size, anchor_max=b, pivot=p), image(PANEL)]}
                for n, a, b, size, p in [("Left", (0, 0), (0, 1), (1280, 0), (0, 0.5)),
                                         ("Bottom", (0, 0), (1, 0), (0, 270), (0.5, 0)),
                                         ("Top", (0, 1), (1, 1), (0, 160), (0.5, 1)),
                                         ("Right", (1, 0), (1, 1), (60, 0), (1, 0.5))]]
    screen = {"name": "Store", "active": False, "components": [
        stretch(),
        {"type": "InventoryStore", "id": store, "fields": {
            "PlayButton": play, "totalCash": cash, "noCashPanel": no_cash_id, "itemModels": models, "normalColor": NORMAL,
            "selectedColor": SELECTED, "itemGroupHandlers": tab_ids, "listOfGroupButtons": tab_images}}],
        "children": backdrop + [
            {"name": "Top Bar", "components": [rect((0.5, 1), (0, -35), (1920, 70)), image(DARK, False)]},
            {"name": "Title", "components": [rect((0, 1), (240, -35), (440, 70)), text("WEAPON STORE", 40, AMBER, "MiddleLeft")]},
            {"name": "Cash", "components": [rect((1, 1), (-420, -35), (300, 60)), image(DARK, False)], "children": [
                {"name": "Icon", "components": [rect((0, 0.5), (36, 0), (48, 48)), image(WHITE, False, sprite="Cash")]},
                {"name": "Value", "id": cash, "components": [rect((0.5, 0.5), (30, 0), (200, 60)), text("00", 34, AMBER)]}]},
            button("Back", (-110, -35), (180, 60), RED, "BACK", back or [call(store, "Close")], anchor=(1, 1)),
        ] + tab_buttons + tabs + [
            # The store binds it: PLAY goes on to the mission list.
            button("Play", PLAY[1], PLAY[2], GREEN, "PLAY", [], anchor=PLAY[0], oid=play), no_cash]}
    model_types = {w[0]: w[1] for w in WEAPONS}
    entries, objects = [], []
    for t, rig in list(model_types.items()) + [("Health", None), ("Shield", None), ("Grenade", "Grenade")]:
        oid = new_id()
        obj = _model(t, rig)
        obj["id"] = oid
        objects.append(obj)
        entries.append({"name": t, "type": t, "model": oid})
    preview = {"name": "Store Models", "id": models, "active": False, "position": [1.3, 1.24, -2.6],
               "rotation": [12, 0, 0], "components": [
        {"type": "ItemModels", "fields": {"ivModels": entries, "turnSpeed": 25}}], "children": objects + [
        {"name": "Preview Light", "rotation": [35, -30, 0], "components": [
            {"type": "Light", "fields": {"type": "Directional", "color": [1.0, 0.95, 0.9], "intensity": 1.1}}]}]}
    return screen, preview, store
