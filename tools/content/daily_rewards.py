"""The main menu's daily rewards: the seven-day bonus screen (the calendar
days, the coin burst of a collection, CLOSE) and the spin screen (the wheel
with its prizes, the arrow, the free and the paid spin, the prize panel).
bonus_screen() and spin_screen() return the children and components of the
menu's screen frame; canvas_components() the checks that sit on the menu
canvas beside its controller."""
import math

from uiparts import AMBER, BLUE, GREEN, WHITE, button, call, image, label, rect, stretch, text

SND = "assets/sounds/"
CARD = (0.14, 0.16, 0.22, 1)
SHADE = (0.0, 0.0, 0.0, 0.55)

# The calendar, day 1 first: (reward type, caption, icon).
DAYS = [("Grenade", "3 GRENADES", "Grenade"), ("Health", "100 HEALTH", "Health"),
        ("Pistol", "SERVICE PISTOL", "Pistol2"), ("Grenade", "3 GRENADES", "Grenade"),
        ("Shotgun", "PUMP SHOTGUN", "Shotgun"), ("Health", "100 HEALTH", "Health"),
        ("Rifle", "COMPACT SMG", "SMG")]

# The wheel's slots clockwise from the top, as the wheel sprite paints them:
# (prize id, chance in percent, icon, caption). The chances add up to 100.
WHEEL = [(1, 25, "Cash", "100"), (3, 20, "Grenade", "x1"), (6, 15, "Health", "x1"), (2, 3, "Cash", "500"),
         (8, 15, "Pistol", "20"), (5, 10, "Shield", "x1"), (7, 5, "Grenade", "x3"), (4, 7, "Health", "x2")]
WHEEL_SIZE = 640


def _sprite(name, size, pos=(0, 0), obj_name="Icon", color=WHITE):
    return {"name": obj_name, "components": [rect((0.5, 0.5), pos, size), image(color, False, {"preserveAspect": True},
                                                                                 sprite=name)]}


def _caption(name, value, pos, size, font, color=WHITE, oid=None):
    o = {"name": name, "components": [rect((0.5, 0.5), pos, size), text(value, font, color)]}
    if oid:
        o["id"] = oid
    return o


def _overlay(name, oid, color, children):
    return {"name": name, "id": oid, "active": False, "components": [stretch(), image(color, False)],
            "children": children}


def _day(new_id, index, reward, caption, icon):
    entry, locked, unlocked, selected = new_id(), new_id(), new_id(), new_id()
    pulse = {"type": "TweenerUI", "fields": {"tweens": [{
        "initialVector": [1, 1, 1], "finalVector": [1.08, 1.08, 1], "speed": 0.6, "startingWait": 0,
        "tweenType": "scale", "type": "InOutSine", "pingPong": True}]}}
    return {"name": f"Day {index + 1}", "id": entry, "components": [
        rect((0.5, 0.5), ((index - 3) * 245, 10), (225, 330)), image(CARD), {"type": "Button"},
        {"type": "DailyBonusReward", "fields": {"rewardType": reward, "rewardIndex": index + 1, "locked": locked,
                                                "unlocked": unlocked, "selected": selected}}], "children": [
        _caption("Day", f"DAY {index + 1}", (0, 130), (220, 50), 34, AMBER),
        _sprite(icon, (180, 110), (0, 30)),
        _caption("Reward", caption, (0, -60), (220, 44), 22),
        _overlay("Locked", locked, (0.02, 0.03, 0.05, 0.55), [_sprite("Lock", (60, 60), (0, -120), color=(1, 1, 1, 0.7))]),
        _overlay("Unlocked", unlocked, (0.2, 0.65, 0.3, 0.3), [_sprite("Check", (50, 50), (80, -120)),
                                                             _caption("Caption", "COLLECTED", (-20, -120), (170, 40),
                                                                      22)]),
        {"name": "Selected", "id": selected, "active": False, "components": [stretch(), image(
            (0.95, 0.7, 0.15, 0.3), False), pulse], "children": [_caption("Caption", "TAP TO COLLECT", (0, -120),
                                                                          (220, 40), 24, AMBER)]}]}, entry


def _coins(new_id):
    # A burst of coins out from the middle of the day collected.
    coins = []
    for k in range(10):
        a = math.radians(k * 36 + 18)
        end = [round(170 * math.cos(a)), round(170 * math.sin(a)) + 40, 0]
        coins.append({"name": f"Coin {k + 1}", "components": [
            rect((0.5, 0.5), (0, 0), (64, 64)), image(WHITE, False, {"preserveAspect": True}, sprite="Coin"),
            {"type": "TweenerUI", "fields": {"tweens": [
                {"initialVector": [0, 0, 0], "finalVector": end, "speed": 0.6, "startingWait": 0,
                 "tweenType": "position", "type": "OutCubic"},
                {"initialVector": [1.3, 1.3, 1], "finalVector": [0.4, 0.4, 1], "speed": 0.9, "startingWait": 0.1,
                 "tweenType": "scale", "type": "InQuad"}]}}]})
    effect = new_id()
    return effect, {"name": "Effects", "active": False, "components": [rect((0.5, 0.5), (0, 0), (0, 0))], "children": [
        {"name": "Coins", "id": effect, "components": [rect((0.5, 0.5), (0, 0), (10, 10))], "children": coins}]}


def bonus_screen(new_id, close):
    """Children and components of the daily-bonus screen; `close` is the id the
    screen's controller gets."""
    days, entries = zip(*(_day(new_id, i, *d) for i, d in enumerate(DAYS)))
    effect, holder = _coins(new_id)
    children = [
        _caption("Title", "DAILY BONUS", (0, 400), (1000, 90), 56, AMBER),
        _caption("Note", "A gift for every day you come back: seven days, then round again.", (0, 320), (1600, 50),
                 30, (0.8, 0.82, 0.9, 1)),
        {"name": "Days", "components": [rect((0.5, 0.5), (0, 0), (1800, 360))], "children": list(days)},
        button("Close", (0, -330), (360, 100), GREEN, "CLOSE", [call(close, "ClosePress")]),
        holder]
    comps = [{"type": "DailyBonusUiController", "id": close, "fields": {
        "rewardDays": list(entries), "CoinsEffect": effect, "CoinSound": {"asset": SND + "coins.json"}}},
        {"type": "AudioSource"}]
    return children, comps


def _slot(i, icon, caption):
    a = math.radians(i * 45)
    r = WHEEL_SIZE / 2 * 0.56
    pos = (round(r * math.sin(a)), round(r * math.cos(a)))
    return {"name": f"Slot {i + 1}", "components": [rect((0.5, 0.5), pos, (110, 110))], "children": [
        _sprite(icon, (80, 60), (0, 14)),
        {"name": "Caption", "components": [rect((0.5, 0.5), (0, -34), (110, 40)), text(caption, 28, WHITE)]}]}


def spin_screen(new_id, ui):
    """Children and components of the spin screen; `ui` is the id its controller gets."""
    wheel, arrow, play, buy, panel, prize = new_id(), new_id(), new_id(), new_id(), new_id(), new_id()
    items = [{"name": f"Slot {i + 1}", "ID": pid, "ProbabilityPercent": pct, "Angle": (360 - 45 * i) % 360}
             for i, (pid, pct, _, _) in enumerate(WHEEL)]
    pointer_h = 96 * 1.4
    wheel_obj = {"name": "Wheel", "id": wheel, "components": [
        rect((0.5, 0.5), (-330, -20), (WHEEL_SIZE, WHEEL_SIZE)),
        image(WHITE, False, {"preserveAspect": True}, sprite="SpinWheel"),
        {"type": "AudioSource"},
        {"type": "DailyBonusController", "fields": {
            "BonusItems": items, "Arrow": arrow, "SpineSound": {"asset": SND + "spin_tick.json"},
            "ChoiceEndedSound": {"asset": SND + "popup.json"}}}],
        "children": [_slot(i, icon, cap) for i, (_, _, icon, cap) in enumerate(WHEEL)] + [
            {"name": "Arrow", "id": arrow, "components": [rect((0.5, 0.5), (0, 0), (0, 0))], "children": [
                {"name": "Pointer", "components": [
                    rect((0.5, 0.5), (0, WHEEL_SIZE / 2 + 10), (64 * 1.4, pointer_h)),
                    image(WHITE, False, {"preserveAspect": True}, sprite="SpinPointer")]}]}]}
    children = [
        _caption("Title", "FREE SPIN", (0, 400), (1000, 90), 56, AMBER),
        wheel_obj,
        _caption("Heading", "SPIN THE WHEEL", (480, 200), (700, 70), 48),
        _caption("Note", "One free spin every day. More spins for 200 cash.", (480, 130), (900, 50), 28,
                 (0.8, 0.82, 0.9, 1)),
        button("Play", (480, 10), (480, 120), GREEN, "FREE SPIN", [call(ui, "ButtonPressed", "String", "Play")], oid=play),
        button("Buy", (480, -140), (480, 120), BLUE, "", [call(ui, "ButtonPressed", "String", "buySpin")], oid=buy,
               children=[_sprite("Cash", (70, 70), (-150, 0)),
                         {"name": "Label", "components": [rect((0.5, 0.5), (30, 0), (300, 100)),
                                                          text("SPIN FOR 200", 34)]}]),
        {"name": "Reward", "id": panel, "active": False, "components": [stretch(), image(SHADE)], "children": [
            {"name": "Panel", "components": [rect((0.5, 0.5), (0, 0), (900, 460)), image((0.1, 0.12, 0.18, 0.97))],
             "children": [_caption("Title", "YOU WON", (0, 150), (800, 80), 56, AMBER),
                          _caption("Text", "", (0, 30), (820, 100), 36, oid=prize),
                          button("OK", (0, -140), (300, 100), GREEN, "OK", [call(ui, "rewardOK")])]}]}]
    comps = [{"type": "DailySpinUIController", "id": ui, "fields": {
        "refBonus": wheel, "playBtn": play, "buyspinBtn": buy, "rewardPanel": panel, "rewardText": prize}}]
    return children, comps


def canvas_components(bonus_screen_id, bonus_ui):
    """The daily checks on the menu canvas: the bonus check and the spin day."""
    return [{"type": "CheckDailyBonuns", "fields": {"DailyBonus": bonus_screen_id,
                                                    "refDailyBonusUIController": bonus_ui}},
            {"type": "DailySpinManager"}]
