"""The mission inventory on the heads-up display: the panel (a tab per item
group, owned entries first, the details panel with its upgrade bars), the two
quick slots, the crate's pick entries, the flying icon, the second-mission
pointer, and the instant offer. make_gameplay.py places what build() returns."""
from uiparts import AMBER, BLUE, DARK, GREEN, RED, WHITE, button, call, image, label, popup_animation, rect, stretch, text

# Tabs in the order shown: (group, caption, icon).
GROUPS = [("Pistol", "PISTOLS", "GroupPistol"), ("ShotGun", "SHOTGUNS", "GroupShotgun"),
          ("Rifle", "RIFLES", "GroupRifle"), ("Sniper", "SNIPERS", "GroupSniper"), ("Health", "ITEMS", "Health")]
PANEL_BG = (0.04, 0.05, 0.07, 0.92)
INK = (0.1, 0.1, 0.12, 1)
CARD = (0.16, 0.18, 0.22, 1)


def _text_obj(name, oid, anchor, pos, size, value, font, color=WHITE, align="MiddleCenter"):
    return {"name": name, "id": oid, "components": [rect(anchor, pos, size), text(value, font, color, align)]}


def _entry_template(new_id, name, on_tap, use_button):
    """An item entry: tap it for `on_tap`; with `use_button` a USE button uses it."""
    entry, title, amount, amount_title, icon = new_id(), new_id(), new_id(), new_id(), new_id()
    children = [
        {"name": "Icon", "id": icon, "components": [rect((0.5, 0.5), (0, 14), (150, 90)), image(WHITE, False, {"preserveAspect": True})]},
        # Dark on the card, which is drawn white when owned and grey when not.
        _text_obj("Title", title, (0.5, 1), (0, -16), (190, 30), "", 20, INK),
        _text_obj("Amount", amount, (0, 0), (40, 20), (70, 30), "00", 22, (0.6, 0.35, 0.0, 1), "MiddleLeft"),
        _text_obj("Amount Title", amount_title, (0, 0), (112, 20), (90, 30), "", 16, INK, "MiddleLeft"),
    ]
    if use_button:
        children.append(button("Use", (-36, 20), (64, 36), GREEN, "USE", [call(entry, "Use")], anchor=(1, 0)))
    return {"name": name, "active": False, "components": [
        rect((0.5, 0.5), (0, 0), (200, 190)), image(CARD),
        {"type": "Button", "fields": {"onClick": [call(entry, on_tap)]}},
        {"type": "InventoryItem", "id": entry, "fields": {"itemDetail": {
            "titleText": title, "ammountText": amount, "ammountTitleText": amount_title, "iconImage": icon}}}],
        "children": children}


def _quick_template(new_id):
    entry, amount, amount_title, icon = new_id(), new_id(), new_id(), new_id()
    return {"name": "Quick Slot", "active": False, "components": [
        rect((0.5, 0.5), (0, 0), (150, 96)), image(DARK),
        {"type": "Button", "fields": {"onClick": [call(entry, "QuickUse")]}},
        {"type": "InventoryItem", "id": entry, "fields": {"itemDetail": {
            "ammountText": amount, "ammountTitleText": amount_title, "iconImage": icon}}}],
        "children": [
            {"name": "Icon", "id": icon, "components": [rect((0.5, 0.5), (0, 8), (130, 64)), image(WHITE, False, {"preserveAspect": True})]},
            _text_obj("Amount", amount, (0, 0), (40, 12), (70, 24), "", 18, AMBER, "MiddleLeft"),
            _text_obj("Amount Title", amount_title, (1, 0), (-48, 12), (88, 24), "", 16, WHITE, "MiddleRight")]}


def _upgrade_bar(new_id, name, pos):
    bar, title, value, fill, btn = new_id(), new_id(), new_id(), new_id(), new_id()
    return bar, {"name": name, "components": [rect((0.5, 0.5), pos, (520, 56)),
                                            {"type": "InventoryUpgrade", "id": bar, "fields": {
        "upgradeButton": btn, "_TiteText": title, "_ValueText": value, "_Filler": fill}}], "children": [
        # The bar binds its own click: it sells a level only in the menu.
        {"name": "Button", "id": btn, "components": [rect((0, 0.5), (28, 0), (48, 48)), image(WHITE), {"type": "Button"}]},
        _text_obj("Title", title, (0, 0.5), (140, 12), (170, 28), "Damage", 20, WHITE, "MiddleLeft"),
        {"name": "Track", "components": [rect((0, 0.5), (330, -12), (440, 14)), image((0.2, 0.22, 0.26, 1), False)],
         "children": [{"name": "Fill", "id": fill, "components": [stretch(), image(GREEN, False, {
             "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})]}]},
        _text_obj("Value", value, (1, 0.5), (-40, 12), (80, 28), "0", 20, AMBER, "MiddleRight")]}


def build(new_id, inventory_button):
    """Returns (inventory system component, quick slots, pick entries, icon and pointer objects,
    inventory panel, offer panel, offer component)."""
    inv, panel_id, cash, selector, details, frame_id = new_id(), new_id(), new_id(), new_id(), new_id(), new_id()
    quick, picks, icon, pointer, required = new_id(), new_id(), new_id(), new_id(), new_id()
    templates = {g: new_id() for g, _, _ in GROUPS}
    quick_template, pick_template = new_id(), new_id()

    groups, tabs, lists = [], [], []
    for i, (group, caption, sprite) in enumerate(GROUPS):
        tab_sel, items = new_id(), new_id()
        tabs.append({"name": f"Tab {caption.title()}", "components": [
            rect((0, 1), (140 + i * 212, -150), (200, 70)), image(DARK),
            {"type": "Button", "fields": {"onClick": [call(inv, "OpenGroup", "Int", i)]}}], "children": [
            {"name": "Selected", "id": tab_sel, "active": i == 0, "components": [stretch(), image(AMBER, False)]},
            {"name": "Icon", "components": [rect((0, 0.5), (40, 0), (56, 40)), image(WHITE, False, sprite=sprite)]},
            # The caption in the room right of the icon.
            {"name": "Label", "components": [rect((0, 0.5), (136, 0), (128, 70)), text(caption, 19)]}]})
        lists.append({"name": f"{caption.title()} List", "id": items, "active": i == 0, "components": [
            rect((0, 1), (40, -210), (1040, 820), pivot=(0, 1)),
            {"type": "LayoutGroup", "fields": {"direction": "Grid", "cellSize": [200, 190], "spacing": [8, 8], "columns": 5}}]})
        groups.append({"name": group, "type": group, "InstantiateObj": templates[group], "uiParrent": items,
                       "selector": tab_sel, "itemsList": items})

    bars = [_upgrade_bar(new_id, f"Upgrade {k + 1}", (0, -40 - k * 70)) for k in range(3)]
    sel = {k: new_id() for k in ("title", "description", "amountName", "amount", "icon", "select", "buy", "selected",
                                 "cash", "cashText")}
    details_panel = {"name": "Details", "components": [
        rect((1, 0.5), (-420, -40), (780, 860)), image((0.1, 0.11, 0.14, 1)),
        {"type": "InventorySelected", "id": details, "fields": {
            "title": sel["title"], "description": sel["description"], "amountName": sel["amountName"],
            "amount": sel["amount"], "icon": sel["icon"], "selectButton": sel["select"], "buyButton": sel["buy"],
            "selectedText": sel["selected"], "upgradeList": [b for b, _ in bars], "buyCashButton": sel["cash"],
            "buyCashText": sel["cashText"]}}],
        "children": [
            _text_obj("Title", sel["title"], (0.5, 1), (0, -50), (700, 60), "", 40, AMBER),
            {"name": "Icon", "id": sel["icon"], "components": [rect((0.5, 1), (0, -200), (420, 200)), image(WHITE, False, {"preserveAspect": True})]},
            _text_obj("Description", sel["description"], (0.5, 1), (0, -330), (700, 50), "", 24),
            _text_obj("Amount Name", sel["amountName"], (0.5, 1), (-80, -380), (200, 40), "", 24, (0.8, 0.8, 0.8, 1), "MiddleRight"),
            _text_obj("Amount", sel["amount"], (0.5, 1), (90, -380), (120, 40), "00", 28, AMBER, "MiddleLeft"),
        ] + [b for _, b in bars] + [
            button("Select", (-170, 70), (300, 90), GREEN, "EQUIP / USE", [], anchor=(0.5, 0), oid=sel["select"]),
            button("Buy", (-170, 70), (300, 90), BLUE, "GET IT", [], anchor=(0.5, 0), oid=sel["buy"]),
            {"name": "Buy With Cash", "id": sel["cash"], "active": False, "components": [
                rect((0.5, 0), (170, 70), (300, 90)), image(AMBER), {"type": "Button"}],
             "children": [{"name": "Label", "id": sel["cashText"], "components": [stretch(), text("Cash :0", 26)]}]},
            {"name": "Equipped", "id": sel["selected"], "active": False, "components": [rect((0.5, 0), (-170, 140), (300, 40)), text("EQUIPPED", 24, GREEN)]},
        ]}

    frame = {"name": "Selection Frame", "id": frame_id, "active": False, "components": [
        rect((0.5, 0.5), (0, 0), (206, 196)), image((0.95, 0.7, 0.15, 0.35), False)]}
    templates_root = {"name": "Templates", "active": False, "children": [
        {**_entry_template(new_id, f"{g} Entry", "Select", True), "id": templates[g]} for g, _, _ in GROUPS] + [
        {**_quick_template(new_id), "id": quick_template},
        {**_entry_template(new_id, "Pick Entry", "Add", False), "id": pick_template}]}

    panel = {"name": "Inventory", "id": panel_id, "active": False, "components": [stretch(), image(PANEL_BG)],
             "children": [
                 {"name": "Title", "components": [rect((0, 1), (260, -60), (480, 80)), text("INVENTORY", 52, AMBER, "MiddleLeft")]},
                 {"name": "Cash", "components": [rect((1, 1), (-420, -60), (300, 60)), image(DARK, False)], "children": [
                     {"name": "Icon", "components": [rect((0, 0.5), (36, 0), (48, 48)), image(WHITE, False, sprite="Cash")]},
                     {"name": "Value", "id": cash, "components": [rect((0.5, 0.5), (30, 0), (200, 60)), text("00", 34, AMBER)]}]},
                 button("Close", (-90, -60), (90, 90), RED, "X", [call(inv, "ShowPlayerInventory")], anchor=(1, 1)),
             ] + tabs + lists + [details_panel, frame, templates_root]}

    # Across the lower part of the entry's picture, where it hides neither the name nor the amount.
    required_marker = {"name": "Required", "id": required, "active": False, "components": [
        rect((0.5, 0.5), (0, -32), (150, 28)), image(RED, False)], "children": [label("REQUIRED", 18)]}
    quick_slots = {"name": "Quick Slots", "id": quick, "components": [
        rect((0, 1), (40, -230), (320, 100), pivot=(0, 0.5)),
        {"type": "LayoutGroup", "fields": {"direction": "Horizontal", "spacing": [10, 0]}}]}
    quick_keys = {"name": "Quick Keys", "components": [rect((0, 1), (40, -292), (320, 24), pivot=(0, 0.5))], "children": [
        {"name": "1", "components": [rect((0, 0.5), (75, 0), (40, 24)), text("1", 18, (1, 1, 1, 0.7))]},
        {"name": "2", "components": [rect((0, 0.5), (235, 0), (40, 24)), text("2", 18, (1, 1, 1, 0.7))]}]}
    pick_entries = {"name": "Crate Items", "id": picks, "components": [
        rect((0.5, 0), (0, 380), (900, 200)),
        {"type": "LayoutGroup", "fields": {"direction": "Horizontal", "spacing": [12, 0]}}]}
    flying = {"name": "Item Icon", "id": icon, "active": False, "components": [
        rect((0.5, 0.5), (0, 0), (110, 80)), image(WHITE, False, {"preserveAspect": True})]}
    tutorial = {"name": "Inventory Pointer", "id": pointer, "active": False, "components": [
        rect((1, 1), (-330, -170), (240, 60)), image(AMBER, False)], "children": [label("OPEN YOUR ITEMS", 20)]}

    system = {"type": "InventorySystem", "id": inv, "fields": {
        "totalCash": cash, "playerInventoryObj": panel_id, "ivGroups": groups, "ivSelector": frame_id,
        "quickCanvasTransform": quick, "quickItemTemplate": quick_template, "quickSeconday": "Pistol",
        "quickPrimary": "Pistol", "selectedItem": details, "pickUpInventoryObj": picks, "pickObject": pick_template,
        "purchaseHits": required, "ivButton": inventory_button, "ivTutorialIndicator": pointer, "moveImage": icon,
        "moveSpeed": 2}}

    offer_id, view, box = new_id(), new_id(), new_id()
    o = {k: new_id() for k in ("title", "name", "detail", "icon", "pos", "neg")}
    offer_panel = {"name": "Offer", "id": None, "active": False, "components": [
        stretch(), image((0, 0, 0, 0.6)),
        {"type": "InstantPurchaseItem", "id": view, "fields": {
            "title": o["title"], "name": o["name"], "detail": o["detail"], "icon": o["icon"],
            "postiveButtonText": o["pos"], "negativeButtonText": o["neg"]}}, *popup_animation(box)],
        "children": [{"name": "Box", "id": box, "components": [rect((0.5, 0.5), (0, 0), (1000, 600)), image((0.1, 0.11, 0.14, 1))], "children": [
            _text_obj("Title", o["title"], (0.5, 1), (0, -60), (940, 70), "", 38, AMBER),
            {"name": "Icon", "id": o["icon"], "components": [rect((0.5, 0.5), (-250, 20), (360, 200)), image(WHITE, False, {"preserveAspect": True})]},
            _text_obj("Name", o["name"], (0.5, 0.5), (200, 70), (500, 60), "", 36),
            _text_obj("Detail", o["detail"], (0.5, 0.5), (200, 0), (500, 80), "", 24),
            {"name": "Watch", "components": [rect((0.5, 0), (-200, 90), (360, 100)), image(GREEN),
                                             {"type": "Button", "fields": {"onClick": [call(view, "PositveButtonClick")]}}],
             "children": [{"name": "Icon", "components": [rect((0, 0.5), (44, 0), (56, 56)), image(WHITE, False, sprite="Video")]},
                          {"name": "Label", "id": o["pos"], "components": [rect((0.5, 0.5), (30, 0), (280, 100)), text("Watch Video", 30)]}]},
            {"name": "No", "components": [rect((0.5, 0), (200, 90), (300, 100)), image(RED),
                                          {"type": "Button", "fields": {"onClick": [call(view, "NegativeButtonClick")]}}],
             "children": [{"name": "Label", "id": o["neg"], "components": [stretch(), text("No", 30)]}]}]}]}
    del offer_panel["id"]
    offer_panel["components"][2]["id"] = view
    offer = {"type": "InstantPurchase", "id": offer_id, "fields": {"instantItem": view, "animationSpeed": 0.3}}
    return system, [required_marker, quick_slots, quick_keys, pick_entries, tutorial], [flying], panel, offer_panel, offer
