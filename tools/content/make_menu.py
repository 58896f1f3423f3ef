#!/usr/bin/env python3
"""Writes the shell around the missions: content/scenes/Boot.json (the first
scene's splash), content/scenes/MainMenu.json (the main menu and all its
screens), content/assets/AchievementsData.json (the achievements list) and
content/templates/AchievementsManager.json (the long-lived achievements
manager with its banner). The mission list comes from career.py.
Run from the repository root; the outputs are committed."""
import career
import daily_rewards
from contentfile import write
import loot_screen
import mission_gates
import store_screen
import store_tutorial
from uiparts import AMBER, BLUE, DARK, GREEN, RED, WHITE, button, call, image, label, new_id, panel, rect, stretch, text

SPRITE = "sprites/"
SND = "assets/sounds/"
GREY, NAVY, SHADE = (0.35, 0.37, 0.42, 0.9), (0.07, 0.09, 0.14, 0.92), (0.0, 0.0, 0.0, 0.55)
PANEL = (0.1, 0.12, 0.18, 0.95)

# The career's missions, as the gameplay scene plays them, with the icon of
# each one's recommended weapon.
CAREER = [(m["No"], m["Title"], m["Detail"], m["Cash"], m["Xp"], m["Enemy"], m["Gun"], m["Time"], m["Gun"])
          for m in career.MISSIONS]

# (title, description, type, max, reward)
ACHIEVEMENTS = [
    ("First Blood", "Kill 10 enemies", "EnemyKill", 10, 100),
    ("Survivor", "Kill 50 enemies", "EnemyKill", 50, 200),
    ("Exterminator", "Kill 100 enemies", "EnemyKill", 100, 300),
    ("Zombie Slayer", "Kill 250 enemies", "EnemyKill", 250, 500),
    ("Legend", "Kill 500 enemies", "EnemyKill", 500, 800),
    ("Boot Camp", "Finish the tutorial", "Tutorial", 1, 100),
    ("Armed", "Pick up or buy a weapon", "WeaponPick", 1, 100),
    ("Collector", "Pick up or buy 5 weapons", "WeaponPick", 5, 200),
    ("Arsenal", "Pick up or buy 10 weapons", "WeaponPick", 10, 400),
]
ICONS = {"EnemyKill": "Trophy", "Tutorial": "Star", "WeaponPick": "GroupRifle"}


def sprite(name):
    return {"asset": SPRITE + name + ".json"}


def sprite_image(name, raycast=False, color=WHITE):
    return {"type": "Image", "fields": {"sprite": sprite(name), "preserveAspect": True, "color": list(color),
                                        "raycastTarget": raycast}}


def caption(name, value, pos, size, font=30, color=WHITE, align="MiddleCenter", anchor=(0.5, 0.5), oid=None,
            bold=True):
    o = {"name": name, "components": [rect(anchor, pos, size), text(value, font, color, align, bold)]}
    if oid:
        o["id"] = oid
    return o


def icon(name, sprite_name, pos, size, anchor=(0.5, 0.5), oid=None, color=WHITE):
    o = {"name": name, "components": [rect(anchor, pos, size), sprite_image(sprite_name, color=color)]}
    if oid:
        o["id"] = oid
    return o


def tweener(*tweens):
    return {"type": "TweenerUI", "fields": {"tweens": list(tweens)}}


def pop_in(wait=0.0):
    return {"initialVector": [0.85, 0.85, 1], "finalVector": [1, 1, 1], "speed": 0.3, "startingWait": wait,
            "tweenType": "scale", "type": "OutBack"}


def slide_in(x0, y0, x1, y1, wait=0.0, speed=0.35):
    return {"initialVector": [x0, y0, 0], "finalVector": [x1, y1, 0], "speed": speed, "startingWait": wait,
            "tweenType": "position", "type": "OutCubic"}


# --- ids ------------------------------------------------------------------------
MENU, LOADING, MISSIONS, ACH_UI, STATS = 1, 2, 3, 4, 5
TOP_BAR, BACK_EXIT, CASH_TEXT, BADGE, WELCOME, MESSAGE, LIFE_FILL, COUNTER = 10, 11, 12, 13, 14, 15, 16, 17
GRAPHICS, SOUND_IMG, SENSITIVITY, INFO, NAME_INPUT, FLAG_DROP, DROP_IMAGE, PLAYER_FLAG, PLAYER_NAME = \
    20, 21, 22, 23, 24, 25, 26, 27, 28
ONLINE, USER_MISSION, BATTLE_LOCK, PROMOTION, MAIN_PLAYER, TRANSITION, XP_BAR = 30, 31, 32, 33, 34, 35, 36
ACH_BADGE, GAME_BOX, BONUS_UI = 37, 38, 39
SCREEN_IDS = {}


def on(method, arg=None, value=None):
    return [call(MENU, method, arg, value)]


def back_button(target, method):
    return button("Back", (110, -60), (180, 80), GREY, "BACK", [call(target, method)], anchor=(0, 1))


def screen_title(value):
    return caption("Title", value, (0, -60), (1000, 90), 56, AMBER, anchor=(0.5, 1))


def screen(name, children, comps=None, color=NAVY, tween=True):
    oid = new_id()
    SCREEN_IDS[name] = oid
    body = {"name": "Body", "components": [stretch()] + ([tweener(pop_in())] if tween else []), "children": children}
    o = {"name": name, "id": oid, "active": False, "components": [
        rect((0, 0), (0, 0), (0, -110), anchor_max=(1, 1), pivot=(0.5, 0)), image(color)] + (comps or []),
        "children": [body]}
    return o


def placeholder(name, title, note):
    # A screen opened by the menu whose contents come with their own systems.
    return screen(name, [screen_title(title),
                         caption("Note", note, (0, 0), (1200, 80), 32, (0.8, 0.82, 0.9, 1))])


# --- top bar ----------------------------------------------------------------------

def xp_bar():
    fill, level, count, gain = new_id(), new_id(), new_id(), new_id()
    return {"name": "XP", "components": [rect((0, 0.5), (620, 0), (420, 70)),
                                         {"type": "XPs", "id": XP_BAR, "fields": {
                                             "count": count, "countUpdate": gain, "noText": level,
                                             "progressFiller": fill}}],
            "children": [
                {"name": "Frame", "components": [rect((0, 0.5), (250, -14), (300, 26)), image((0.15, 0.15, 0.2, 1), False)]},
                {"name": "Fill", "id": fill, "components": [rect((0, 0.5), (250, -14), (300, 26)), image(
                    GREEN, False, {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})]},
                icon("Star", "Star", (40, 0), (70, 70), anchor=(0, 0.5)),
                caption("Level", "1", (40, 0), (70, 70), 30, (0.1, 0.1, 0.1, 1), anchor=(0, 0.5), oid=level),
                caption("Caption", "LEVEL", (130, 14), (120, 36), 24, anchor=(0, 0.5)),
                caption("Count", "00", (250, 16), (300, 34), 24, AMBER, anchor=(0, 0.5), oid=count),
                caption("Gain", "", (480, -14), (140, 34), 24, GREEN, anchor=(0, 0.5), oid=gain)]}


def top_bar():
    flag_button = {"name": "Profile", "components": [
        rect((0, 0.5), (240, 0), (400, 90)), image((0.15, 0.17, 0.25, 0.95)),
        {"type": "Button", "fields": {"onClick": on("OnInfoChangeClcik", "Bool", True)}}], "children": [
        {"name": "Flag", "id": PLAYER_FLAG, "components": [rect((0, 0.5), (60, 0), (90, 60)), sprite_image("Flag00")]},
        caption("Name", "UnKnown", (240, 0), (260, 60), 32, anchor=(0, 0.5), oid=PLAYER_NAME, align="MiddleLeft")]}
    cash = {"name": "Cash", "components": [rect((1, 0.5), (-520, 0), (300, 80)), image((0.15, 0.17, 0.25, 0.95), False)],
            "children": [icon("Icon", "Cash", (45, 0), (70, 70), anchor=(0, 0.5)),
                         caption("Value", "100", (30, 0), (200, 70), 40, AMBER, oid=CASH_TEXT)]}
    return {"name": "Top Bar", "id": TOP_BAR, "components": [
        rect((0, 1), (0, 0), (0, 110), anchor_max=(1, 1), pivot=(0.5, 1)), image((0.04, 0.05, 0.08, 0.95))],
        "children": [
            flag_button, xp_bar(), cash,
            button("Settings", (-280, 0), (90, 90), GREY, "", on("OnSettingsButtonClick"), anchor=(1, 0.5),
                   sprite="Settings"),
            {"name": "Back", "components": [rect((1, 0.5), (-120, 0), (190, 80)), image(RED),
                                             {"type": "Button", "fields": {"onClick": on("OnExitButtonClicked")}}],
             "children": [label("EXIT", 32, oid=BACK_EXIT)]}]}


# --- screens ------------------------------------------------------------------------

SIDE = ((0, 0.5), 230, (380, 84))  # anchor, x and size of the side buttons
STORE_BUTTON = (SIDE[0], (SIDE[1], 200), SIDE[2])


def side_button(name, y, caption_text, method, arg=None, value=None, sprite_name=None, children=None):
    kids = [label(caption_text, 30)]
    if sprite_name:
        kids = [icon("Icon", sprite_name, (45, 0), (60, 60), anchor=(0, 0.5)),
                {"name": "Label", "components": [rect((0, 0), (40, 0), (-80, 0), anchor_max=(1, 1)),
                                                 text(caption_text, 30)]}]
    return {"name": name, "components": [rect(SIDE[0], (SIDE[1], y), SIDE[2]), image(BLUE),
                                          {"type": "Button", "fields": {"onClick": on(method, arg, value)}}],
            "children": kids + (children or [])}


def main_screen():
    badge = {"name": "Badge", "id": ACH_BADGE, "active": False, "components": [
        rect((1, 1), (-10, -10), (56, 56)), image(RED, False)], "children": [label("00", 26)]}
    left = [
        side_button("Missions", 300, "MISSIONS", "OnMissionButtonClick", sprite_name="Play"),
        side_button("Store", STORE_BUTTON[1][1], "STORE", "OnStoreButtonClick", sprite_name="Cash"),
        side_button("Inventory", 100, "INVENTORY", "OnInventoryButtonClick", "Bool", False, "ButtonInventory"),
        side_button("Game Mode", 0, "GAME MODE", "OnGameModeClick", sprite_name="GameMode"),
        side_button("Achievements", -100, "ACHIEVEMENTS", "OnAchievementsButtonClick", sprite_name="Trophy",
                    children=[badge]),
        side_button("Statistics", -200, "STATISTICS", "OnStatsButtonClick", sprite_name="Statistics"),
        side_button("More Games", -300, "MORE GAMES", "OnMoreGameButtonClick", sprite_name="Gift"),
    ]
    right = [
        {"name": name, "components": [rect((1, 0.5), (-230, y), (380, 84)), image(color),
                                      {"type": "Button", "fields": {"onClick": on(method)}}],
         "children": [icon("Icon", spr, (45, 0), (60, 60), anchor=(0, 0.5)),
                      {"name": "Label", "components": [rect((0, 0), (40, 0), (-80, 0), anchor_max=(1, 1)),
                                                       text(cap, 28)]}]}
        for name, y, cap, method, spr, color in [
            ("Daily Bonus", 300, "DAILY BONUS", "OnDailyBonusButtonClick", "Gift", BLUE),
            ("Free Spin", 210, "FREE SPIN", "OnFreeSpinButtonClick", "SpinWheel", BLUE),
            ("Loot", 120, "LOOT BOX", "OnLootsButtonClick", "Chest", BLUE),
            ("Cash Video", 10, "+100 CASH", "watchVideoOnClick", "Video", (0.55, 0.35, 0.75, 0.9)),
            ("Grenade Video", -80, "+2 GRENADES", "WatchVideoForGrenades", "Grenade", (0.55, 0.35, 0.75, 0.9)),
            ("Remove Ads", -170, "NO ADS", "OnRemoveAdsButtonClick", "Video", (0.55, 0.35, 0.75, 0.9)),
            ("Rate Us", -300, "RATE US", "OnRateUsButtonClick", "Star", GREY)]]
    right.append(caption("Counter", "WATCH VIDEO0/3", (-230, -232), (380, 28), 22, AMBER, anchor=(1, 0.5),
                         oid=COUNTER))
    centre = [
        {"name": "Title", "components": [rect((0.5, 0.5), (0, 300), (1000, 150)),
                                          text("VENDREL", 130, (0.85, 0.2, 0.15, 1)),
                                          tweener(slide_in(0, 420, 0, 300, speed=0.5))]},
        caption("Tagline", "The dead walk. You don't stop.", (0, 200), (1000, 50), 32, (0.8, 0.8, 0.85, 1), bold=False),
        {"name": "Life Line", "components": [rect((0.5, 0.5), (0, -200), (420, 24)), image((0.15, 0.15, 0.2, 1), False)],
         "children": [{"name": "Fill", "id": LIFE_FILL, "components": [stretch(), image(
             RED, False, {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1})]},
             caption("Caption", "LIFE LINE", (0, 30), (420, 36), 24)]},
        {"name": "Play", "components": [rect((0.5, 0.5), (0, -330), (420, 140)), image(GREEN),
                                         {"type": "Button", "fields": {"onClick": on("OnPlayButtonClick")}},
                                         tweener({"initialVector": [1, 1, 1], "finalVector": [1.06, 1.06, 1],
                                                  "speed": 0.8, "startingWait": 0.4, "tweenType": "scale",
                                                  "type": "InOutSine", "pingPong": True})],
         "children": [label("PLAY", 64)]},
    ]
    o = screen("Main Menu", left + right + centre, color=(0, 0, 0, 0))
    o["children"][0]["children"].append(store_tutorial_menu)  # dims the menu around STORE
    return o


def mission_entry(m, index):
    no, title, detail, cash, xp, enemies, gun, seconds, icon_name = m
    oid = new_id()
    ENTRY_IDS.append(oid)
    return {"name": f"Mission {no}", "id": oid, "components": [
        rect((0, 1), (0, 0), (460, 64)), image(BLUE),
        {"type": "Button", "fields": {"interactable": False, "onClick": [call(oid, "OnClick")]}},
        {"type": "MissionDetail", "fields": {"mission": {
            "No": no, "Title": title, "Detail": detail, "Cash": cash, "Xp": xp, "Enemy": enemies, "Time": seconds,
            "Gun": gun, "Icon": sprite(icon_name)}}}],
        "children": [
            {"name": "Label", "components": [rect((0, 0), (20, 0), (-40, 0), anchor_max=(1, 1)),
                                             text(f"{no:02}  {title.upper()}", 28, align="MiddleLeft")]},
            {"name": "Lock", "components": [stretch(), image(SHADE, False)],
             "children": [icon("Icon", "Lock", (-40, 0), (50, 50), anchor=(1, 0.5))]}]}


ENTRY_IDS = []


def mission_screen():
    t = {k: new_id() for k in ("title", "no", "detail", "cash", "xp", "enemy", "gun", "time", "play", "lock", "icon",
                                "next", "back")}
    entries = [mission_entry(m, i) for i, m in enumerate(CAREER)]
    stat = [("Cash", "cash", "CASH", 50), ("Experience", "xp", "XP", -5), ("Enemies", "enemy", "ENEMIES", -60),
            ("Weapon", "gun", "WEAPON", -115), ("Time", "time", "TIME", -170)]
    detail = {"name": "Detail", "components": [rect((1, 0.5), (-520, -60), (900, 700)), image(PANEL)], "children": [
        caption("No", "01", (-360, 290), (120, 70), 54, AMBER, oid=t["no"]),
        caption("Title", "Mission", (40, 290), (600, 70), 48, oid=t["title"], align="MiddleLeft"),
        {"name": "Icon", "id": t["icon"], "components": [rect((0.5, 0.5), (-250, 130), (260, 180)),
                                                         sprite_image("GroupPistol")]},
        caption("Detail", "", (150, 140), (500, 180), 28, (0.85, 0.87, 0.92, 1), "UpperLeft", oid=t["detail"],
                bold=False)] + [
        {"name": name, "components": [rect((0.5, 0.5), (0, y - 40), (700, 50))], "children": [
            caption("Caption", cap, (-200, 0), (300, 54), 30, align="MiddleLeft"),
            caption("Value", "", (200, 0), (300, 54), 32, AMBER, "MiddleRight", oid=t[key])]}
        for name, key, cap, y in stat] + [
        button("Play", (0, -280), (360, 100), GREEN, "PLAY", [call(MISSIONS, "OnMissionClick")], oid=t["play"]),
        {"name": "Locked", "id": t["lock"], "active": False, "components": [
            rect((0.5, 0.5), (0, -280), (360, 100)), image(GREY), {"type": "Button", "fields": {"interactable": False}}],
         "children": [icon("Icon", "Lock", (-120, 0), (70, 70)), label("LOCKED", 40)]},
        button("Previous", (-370, -280), (100, 100), BLUE, "", [], oid=t["back"], sprite="ArrowLeft"),
        button("Next", (370, -280), (100, 100), BLUE, "", [], oid=t["next"], sprite="ArrowRight")]}
    lst = {"name": "List", "components": [rect((0, 0.5), (340, -20), (480, 760)),
                                          {"type": "LayoutGroup", "fields": {"direction": "Vertical",
                                                                             "spacing": [0, 8]}}],
           "children": entries}
    return screen("Missions", [screen_title("MISSIONS"), lst, detail], comps=[
        {"type": "MissionSelection", "id": MISSIONS, "fields": {
            "missions": ENTRY_IDS, "next": t["next"], "back": t["back"], "tweenPosition": [-250, 130, 0],
            "titleText": t["title"], "noText": t["no"], "detailText": t["detail"], "cashText": t["cash"],
            "xpText": t["xp"], "enemyText": t["enemy"], "gunText": t["gun"], "timeText": t["time"],
            "playButton": t["play"], "lockButton": t["lock"], "largeIcon": t["icon"]}}])


def dropdown(name, pos, oid, options, with_images=False, caption_image=None):
    tmpl, item, item_text, item_image, cap_text = new_id(), new_id(), new_id(), new_id(), new_id()
    row_children = [{"name": "Item Label", "id": item_text, "components": [
        rect((0, 0), (30 if not with_images else 110, 0), (-60 if not with_images else -140, 0), anchor_max=(1, 1)),
        text("", 30, align="MiddleLeft")]}]
    if with_images:
        row_children.append({"name": "Item Image", "id": item_image, "components": [
            rect((0, 0.5), (55, 0), (80, 54)), sprite_image("Flag00")]})
    fields = {"template": tmpl, "captionText": cap_text, "item": item, "itemText": item_text,
              "options": options, "value": 0}
    if with_images:
        fields["itemImage"] = item_image
    if caption_image:
        fields["captionImage"] = caption_image
    return {"name": name, "id": oid, "components": [rect((0.5, 0.5), pos, (420, 70)), image((0.2, 0.22, 0.3, 1)),
                                                     {"type": "Dropdown", "fields": fields}], "children": [
        {"name": "Label", "id": cap_text, "components": [rect((0, 0), (20, 0), (-40, 0), anchor_max=(1, 1)),
                                                          text("", 32, align="MiddleLeft" if not with_images else
                                                               "MiddleRight")]},
        {"name": "Template", "id": tmpl, "active": False, "components": [
            rect((0, 0), (0, 0), (0, 70), anchor_max=(1, 0), pivot=(0.5, 1)), image((0.12, 0.14, 0.2, 1))],
         "children": [{"name": "Item", "id": item, "components": [
             rect((0, 1), (0, 0), (0, 70), anchor_max=(1, 1), pivot=(0.5, 1)), image((0.2, 0.22, 0.3, 1))],
             "children": row_children}]}]}


def settings_screen():
    fill, handle = new_id(), new_id()
    sens = {"name": "Sensitivity", "id": SENSITIVITY, "components": [
        rect((0.5, 0.5), (120, -120), (500, 40)),
        {"type": "Slider", "fields": {"fillRect": fill, "handleRect": handle, "minValue": 0.1, "maxValue": 1.0,
                                      "value": 0.5}}], "children": [
        {"name": "Background", "components": [stretch(), image((0.2, 0.2, 0.25, 1))]},
        {"name": "Fill", "id": fill, "components": [stretch(), image(GREEN, False)]},
        {"name": "Handle", "id": handle, "components": [rect((0, 0.5), (0, 0), (36, 60)), image(WHITE)]}]}
    rows = [caption(f"{n} Caption", c, (-330, y), (360, 70), 36, align="MiddleLeft")
            for n, c, y in [("Graphics", "GRAPHICS", 120), ("Sound", "SOUND", 0), ("Sensitivity", "SENSITIVITY", -120)]]
    body = [screen_title("SETTINGS"),
            {"name": "Panel", "components": [rect((0.5, 0.5), (0, -20), (1100, 640)), image(PANEL)]},
            dropdown("Graphics", (120, 120), GRAPHICS, [{"text": "Low"}, {"text": "Medium"}, {"text": "High"}]),
            {"name": "Sound", "components": [rect((0.5, 0.5), (-60, 0), (120, 120)), image((0.2, 0.22, 0.3, 1)),
                                              {"type": "Button", "fields": {"onClick": on("soundsBtnOnClick")}}],
             "children": [{"name": "Icon", "id": SOUND_IMG, "components": [
                 rect((0.5, 0.5), (0, 0), (100, 100)), sprite_image("SoundOn")]}]},
            sens] + rows + [
            button("Privacy", (0, -250), (420, 80), GREY, "PRIVACY", on("OnConsentButtonClick"))]
    return screen("Settings", body)


def game_mode_screen():
    def card(name, x, title, note, method, arg, children=None, color=BLUE):
        return {"name": name, "components": [rect((0.5, 0.5), (x, -20), (560, 520)), image(color),
                                              {"type": "Button", "fields": {"onClick": on(method, arg, 1 if arg else None)}}],
                "children": [caption("Title", title, (0, 190), (520, 80), 48),
                             caption("Note", note, (0, 100), (520, 60), 30, (0.9, 0.9, 0.95, 1), bold=False)] +
                (children or [])}
    career = card("Career", -320, "CAREER", "Fight through the missions", "OnSelectModeClick", "Int",
                  [caption("Missions", "01 / 03", (0, -60), (520, 80), 56, AMBER, oid=USER_MISSION),
                   icon("Icon", "Play", (0, -180), (120, 120))])
    battle = {"name": "Battle Royale", "components": [rect((0.5, 0.5), (320, -20), (560, 520)), image(GREY)],
              "children": [caption("Title", "BATTLE ROYALE", (0, 190), (520, 80), 48),
                           caption("Online", "ONLINE +1000", (0, 100), (520, 60), 30, GREEN, oid=ONLINE),
                           {"name": "Lock", "id": BATTLE_LOCK, "components": [
                               rect((0.5, 0.5), (0, -90), (300, 260)), image(SHADE),
                               {"type": "Button", "fields": {"onClick": on("OnBattleLockClick")}}],
                            "children": [icon("Icon", "Lock", (0, 30), (150, 150)),
                                         caption("Caption", "LOCKED", (0, -90), (300, 60), 34)]}]}
    return screen("Game Mode", [screen_title("GAME MODE"), career, battle])


def list_screen(name, title, comps, oid_group, row_template, extra=None):
    # The lists have a back button of their own beside the top bar's.
    back = back_button(comps[0]["id"], "OnBackButtonClick")
    viewport, content = new_id(), oid_group
    view = {"name": "View", "id": viewport, "components": [
        rect((0.5, 0.5), (0, -60), (1400, 760)), image((0, 0, 0, 0.25)), {"type": "RectMask"},
        {"type": "ScrollRect", "fields": {"content": content, "horizontal": False, "vertical": True}}],
        "children": [{"name": "Rows", "id": content, "components": [
            rect((0, 1), (0, 0), (0, 0), anchor_max=(1, 1), pivot=(0.5, 1)),
            {"type": "LayoutGroup", "fields": {"direction": "Vertical", "spacing": [0, 12], "fitContent": True,
                                               "padding": {"left": 20, "top": 16, "bottom": 16}}}]}]}
    return screen(name, [screen_title(title), back, view, row_template] + (extra or []), comps=comps)


def achievements_screen():
    group, tmpl, filler, ratio = new_id(), new_id(), new_id(), new_id()
    t = {k: new_id() for k in ("title", "desc", "count", "reward", "fill", "icon", "collect", "collected", "progress")}
    row = {"name": "Row Template", "id": tmpl, "active": False, "components": [
        rect((0, 1), (0, 0), (1360, 130)), image(PANEL),
        {"type": "AchievementItem", "fields": {
            "title": t["title"], "description": t["desc"], "count": t["count"], "reward": t["reward"],
            "filler": t["fill"], "icon": t["icon"], "rewardButton": t["collect"], "collectedObject": t["collected"],
            "progressObject": t["progress"]}}], "children": [
        {"name": "Icon", "id": t["icon"], "components": [rect((0, 0.5), (70, 0), (100, 100)), sprite_image("Trophy")]},
        caption("Title", "", (450, 25), (600, 50), 36, anchor=(0, 0.5), align="MiddleLeft", oid=t["title"]),
        caption("Description", "", (450, -25), (600, 44), 28, (0.8, 0.82, 0.9, 1), anchor=(0, 0.5),
                align="MiddleLeft", oid=t["desc"], bold=False),
        {"name": "Bar", "components": [rect((0, 0.5), (1000, 20), (300, 24)), image((0.15, 0.15, 0.2, 1), False)],
         "children": [{"name": "Fill", "id": t["fill"], "components": [stretch(), image(
             GREEN, False, {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})]}]},
        caption("Count", "00 / 00", (1000, -20), (300, 40), 28, anchor=(0, 0.5), oid=t["count"]),
        caption("Reward", "00", (790, 0), (120, 60), 34, AMBER, anchor=(0, 0.5), oid=t["reward"]),
        caption("XP", "XP", (860, 0), (60, 60), 24, AMBER, anchor=(0, 0.5)),
        {"name": "Collect", "id": t["collect"], "active": False, "components": [
            rect((1, 0.5), (-110, 0), (180, 80)), image(GREEN),
            {"type": "Button", "fields": {"onClick": [call(tmpl, "OnRewardCollectButton")]}}],
         "children": [label("COLLECT", 28)]},
        {"name": "Collected", "id": t["collected"], "active": False, "components": [
            rect((1, 0.5), (-110, 0), (180, 80))], "children": [icon("Check", "Check", (0, 0), (70, 70))]},
        {"name": "In Progress", "id": t["progress"], "components": [rect((1, 0.5), (-110, 0), (180, 80))],
         "children": [icon("Lock", "Lock", (0, 0), (60, 60), color=(1, 1, 1, 0.6))]}]}
    summary = {"name": "Summary", "components": [rect((1, 1), (-260, -60), (420, 70))], "children": [
        {"name": "Frame", "components": [rect((0.5, 0.5), (0, -28), (400, 16)), image((0.15, 0.15, 0.2, 1), False)]},
        {"name": "Fill", "id": filler, "components": [rect((0.5, 0.5), (0, -28), (400, 16)), image(
            AMBER, False, {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})]},
        caption("Ratio", "00 / 00", (0, 10), (400, 50), 36, oid=ratio)]}
    return list_screen("Achievements", "ACHIEVEMENTS", [
        {"type": "AchievementsUI", "id": ACH_UI, "fields": {
            "itemTemplate": tmpl, "uiGroup": group, "filler": filler, "ratioText": ratio,
            "completedCounter": ACH_BADGE}}], group, row, [summary])


def stats_screen():
    group, tmpl = new_id(), new_id()
    t = {k: new_id() for k in ("title", "desc", "count")}
    row = {"name": "Row Template", "id": tmpl, "active": False, "components": [
        rect((0, 1), (0, 0), (1360, 110)), image(PANEL),
        {"type": "ItemStats", "fields": {"title": t["title"], "description": t["desc"], "count": t["count"]}}],
        "children": [
            caption("Title", "", (400, 20), (700, 50), 36, anchor=(0, 0.5), align="MiddleLeft", oid=t["title"]),
            caption("Description", "", (400, -24), (700, 40), 26, (0.8, 0.82, 0.9, 1), anchor=(0, 0.5),
                    align="MiddleLeft", oid=t["desc"], bold=False),
            caption("Count", "00", (-270, 0), (460, 70), 44, AMBER, anchor=(1, 0.5), align="MiddleRight",
                    oid=t["count"])]}
    return list_screen("Statistics", "STATISTICS", [
        {"type": "GameStats", "id": STATS, "fields": {"itemTemplate": tmpl, "uiGroup": group}}], group, row)


def exit_screen():
    return screen("Exit", [
        {"name": "Panel", "components": [rect((0.5, 0.5), (0, 0), (1000, 560)), image(PANEL)]},
        caption("Question", "Leave the fight?", (0, 170), (900, 90), 56, AMBER),
        caption("Hint", "Your progress is saved.", (0, 90), (900, 60), 32, (0.85, 0.87, 0.92, 1), bold=False),
        button("Quit", (-220, -40), (360, 110), RED, "QUIT", on("OnGameQuit")),
        button("Stay", (220, -40), (360, 110), GREEN, "STAY", on("OnBackToMainMenu")),
        button("Rate Us", (-220, -180), (360, 90), GREY, "RATE US", on("OnRateUsButtonClick")),
        button("More Games", (220, -180), (360, 90), GREY, "MORE GAMES", on("OnMoreGameButtonClick"))],
        color=(0, 0, 0, 0.7))


def inventory_screen():
    # The weapons and their stats come with the inventory; the player model
    # behind the screen turns when dragged.
    drag = {"name": "Turn Area", "components": [rect((0.5, 0.5), (0, -40), (600, 700)), image((0, 0, 0, 0)),
                                                 {"type": "UIBaseRotation", "fields": {
                                                     "rotationObject": MAIN_PLAYER, "direction": [0, -12, 0],
                                                     "isReverse": True}}]}
    return screen("Inventory", [screen_title("INVENTORY"), drag,
                                button("Play", (-240, 110), (360, 120), GREEN, "PLAY", on("OnPlayButtonClick"),
                                       anchor=(1, 0))], color=(0.07, 0.09, 0.14, 0.35))


def loading_screen():
    pct = new_id()
    return screen("Loading", [
        caption("Title", "VENDREL", (0, 120), (1200, 150), 120, (0.85, 0.2, 0.15, 1)),
        caption("Caption", "Loading...", (0, -20), (800, 60), 40),
        caption("Percent", "", (0, -100), (600, 60), 36, AMBER, oid=pct)],
        comps=[{"type": "Loading", "id": LOADING, "fields": {"LoadingPercentage": pct}}], color=(0.02, 0.02, 0.04, 1),
        tween=False)


def info_panel():
    name_text = new_id()
    return {"name": "Profile Panel", "id": INFO, "active": False, "components": [stretch(), image(SHADE)],
            "children": [
                {"name": "Panel", "components": [rect((0.5, 0.5), (0, 0), (900, 600)), image(PANEL)]},
                caption("Title", "PROFILE", (0, 220), (800, 80), 52, AMBER),
                caption("Name Caption", "NAME", (-260, 90), (260, 60), 32, align="MiddleLeft"),
                {"name": "Name", "id": NAME_INPUT, "components": [
                    rect((0.5, 0.5), (110, 90), (480, 70)), image((0.2, 0.22, 0.3, 1)),
                    {"type": "InputField", "fields": {"textComponent": name_text, "characterLimit": 16}}],
                 "children": [{"name": "Text", "id": name_text, "components": [
                     rect((0, 0), (20, 0), (-40, 0), anchor_max=(1, 1)), text("", 32, align="MiddleLeft")]}]},
                caption("Flag Caption", "FLAG", (-260, -30), (260, 60), 32, align="MiddleLeft"),
                {"name": "Flag Image", "id": DROP_IMAGE, "components": [rect((0.5, 0.5), (-60, -30), (100, 66)),
                                                                        sprite_image("Flag00")]},
                dropdown("Flag", (170, -30), FLAG_DROP,
                         [{"text": f"{i + 1:02}", "image": sprite(f"Flag{i:02}")} for i in range(12)], True),
                button("Done", (0, -200), (300, 90), GREEN, "DONE", on("OnInfoChangeClcik", "Bool", True))]}


def welcome_panel():
    return {"name": "Welcome", "id": WELCOME, "active": False, "components": [stretch(), image(SHADE)], "children": [
        {"name": "Panel", "components": [rect((0.5, 0.5), (0, 0), (900, 560)), image(PANEL),
                                          tweener(pop_in())], "children": [
            caption("Title", "WELCOME, SURVIVOR", (0, 190), (800, 80), 52, AMBER),
            {"name": "Message", "components": [
                rect((0.5, 0.5), (0, 70), (760, 120)),
                text("Here is some cash to arm yourself before the first mission.", 34),
                {"type": "TypeWritingEffect", "fields": {"speed": 0.03, "startDelay": 0.3}}]},
            icon("Cash", "Cash", (-70, -60), (100, 100)),
            caption("Amount", "250", (60, -60), (200, 100), 64, AMBER),
            button("Take", (0, -190), (340, 100), GREEN, "TAKE", on("takeStartCashOnClick"))]}]}


def promotion_panel():
    return {"name": "Promotion", "id": PROMOTION, "active": False, "components": [stretch(), image(SHADE)],
            "children": [
                {"name": "Panel", "components": [rect((0.5, 0.5), (0, 0), (900, 520)), image((0.25, 0.1, 0.1, 0.97)),
                                                  tweener(pop_in())], "children": [
                    caption("Title", "NEW FROM OUR STUDIO", (0, 170), (800, 80), 48, AMBER),
                    caption("Message", "Another night, another horde. Try our next game.", (0, 60), (760, 100), 34),
                    button("Open", (-170, -150), (300, 100), GREEN, "SHOW ME", on("OnPromotionButtonClick")),
                    button("Close", (170, -150), (300, 100), GREY, "LATER", on("ClosePromotionScreen"))]}]}


def badge():
    return {"name": "Cash Badge", "id": BADGE, "active": False, "components": [
        rect((0.5, 0.5), (0, 0), (260, 90)), image((0.1, 0.1, 0.12, 0.9), False)], "children": [
        {"name": "Amount", "components": [rect((0, 0), (30, 0), (-60, 0), anchor_max=(1, 1)), text("", 48, AMBER)]},
        icon("Icon", "Cash", (-20, 0), (60, 60), anchor=(0, 0.5))]}


def transition():
    # A wipe across the screen at every screen change.
    return {"name": "Transition", "id": TRANSITION, "components": [
        rect((0.5, 0.5), (-2600, 0), (600, 2400)), image((0.85, 0.2, 0.15, 0.35), False),
        tweener(slide_in(-1500, 0, 1500, 0, speed=0.35))]}


# --- the menu scene ------------------------------------------------------------------

store, store_preview, store_component = store_screen.build(new_id, back=on("OnExitButtonClicked"))
claim_popup, CLAIM_IV, upgrade_popup, UPGRADE_IV = mission_gates.build(new_id)
store["id"] = new_id()
SCREEN_IDS["Store"] = store["id"]
PISTOL_TAB = [t[0] for t in store_screen.TABS].index("Pistol")
store_tutorial_obj, store_tutorial_menu, store_tutorial_parts = store_tutorial.build(
    new_id, store_component, PISTOL_TAB, "Pistol", STORE_BUTTON, store_screen.BUY, store_screen.PLAY)
store["children"][-1:-1] = store_tutorial_parts  # over the tabs, under the no-cash panel

screens = [
    ("Exit", exit_screen(), False),
    ("Main Menu", main_screen(), True),
    ("Inventory", inventory_screen(), True),
    ("Settings", settings_screen(), True),
    ("Store", store, False),  # the store draws its own bar, cash and BACK
    ("Free Spin", screen("Free Spin", *daily_rewards.spin_screen(new_id, new_id())), True),
    ("Missions", mission_screen(), True),
    ("Loading", loading_screen(), False),
    ("More Games", None, True),
    ("Statistics", stats_screen(), True),
    ("Achievements", achievements_screen(), True),
    ("Daily Bonus", screen("Daily Bonus", *daily_rewards.bonus_screen(new_id, BONUS_UI)), True),
    ("Character", placeholder("Character", "CHARACTER", "Your survivor"), True),
    ("Vehicle", placeholder("Vehicle", "VEHICLE", "Vehicles are not in the field yet"), True),
    ("Loot Store", loot_screen.build(new_id, screen), True),
    ("Game Mode", game_mode_screen(), True),
    ("Battle Missions", placeholder("Battle Missions", "BATTLE ROYALE", "Locked"), True),
]
PLAYER_SCREENS = {"Inventory", "Character"}

screen_records = [{"name": n, "_Object": SCREEN_IDS[n] if obj else None, "hasTopBar": bar,
                   "hasPlayer": n in PLAYER_SCREENS} for n, obj, bar in screens]
for r in screen_records:
    if r["_Object"] is None:
        del r["_Object"]

menu_fields = {
    "screens": screen_records, "topBar": TOP_BAR, "TopbarTarget": [0, 200, 0], "backExit": BACK_EXIT,
    "mainPlayer": MAIN_PLAYER, "animatorScreen": TRANSITION, "_loading": LOADING, "totalDollarsText": CASH_TEXT,
    "currencyParent": TOP_BAR + 200, "currencyToAdObj": BADGE, "welcomeMsgObj": WELCOME, "MessageText": MESSAGE,
    "lifeLineFill": LIFE_FILL, "watchVideoCounterLabel": COUNTER, "graphicsSettingsDropDown": GRAPHICS,
    "soundsImg": SOUND_IMG, "sensitivitySlider": SENSITIVITY, "InfoPanel": INFO, "nameInput": NAME_INPUT,
    "flagDrop": FLAG_DROP, "dropDownImage": DROP_IMAGE, "playerFlag": PLAYER_FLAG, "playerName": PLAYER_NAME,
    "onlineUsers": ONLINE, "userMission": USER_MISSION, "battleLock": BATTLE_LOCK, "promotionScreen": PROMOTION,
    "promotionLink": "https://example.org/vendrel/more-games",
    "developerPageUrl": "https://example.org/store/developer/vendrel-studio", "gameBox": GAME_BOX,
    "claimIV": CLAIM_IV, "upgradeIV": UPGRADE_IV,
}
del menu_fields["currencyParent"]

canvas = {"name": "Canvas", "components": [
    stretch(), {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
    {"type": "MainMenuController", "id": MENU, "fields": menu_fields}] + daily_rewards.canvas_components(
        SCREEN_IDS["Daily Bonus"], BONUS_UI),
    "children": [obj for _, obj, _ in screens if obj] + [
        top_bar(), transition(), badge(), info_panel(), promotion_panel(), welcome_panel(), upgrade_popup, claim_popup,
        store_tutorial_obj,
        {"template": "templates/GameBox.json", "id": GAME_BOX, "active": False},
        {"name": "Message", "id": MESSAGE, "active": False, "components": [
            rect((0.5, 0), (0, 140), (1600, 80)), text("", 36, AMBER)]}]}

menu_scene = {"objects": [
    {"template": "templates/Generic.json"},
    {"template": "templates/SoundController.json"},
    {"template": "templates/AdsManager.json"},
    {"template": "templates/AchievementsManager.json"},
    {"name": "Menu Camera", "tag": "MainCamera", "position": [0, 1.1, -6.5], "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.06, 0.07, 0.1],
                                      "fieldOfView": 38}}]},
    {"name": "Sun", "rotation": [40, -30, 0], "components": [
        {"type": "Light", "fields": {"type": "Directional", "color": [1.0, 0.92, 0.85], "intensity": 1.1}}]},
    {"name": "Menu Player", "id": MAIN_PLAYER, "active": False, "position": [0, -0.55, 0], "rotation": [0, 180, 0],
     "components": [{"type": "Animator", "fields": {"controller": {"asset": "animators/TpsPlayer.json"}}},
                    {"type": "CharacterRig", "fields": {"kind": "BossGunner", "eyeGlow": False}}]},
    store_preview,
    canvas,
]}


# --- the first scene ------------------------------------------------------------------

def boot_scene():
    pct = new_id()
    return {"objects": [
        {"template": "templates/Generic.json"},
        {"template": "templates/SoundController.json"},
        {"template": "templates/AdsManager.json"},
        {"template": "templates/AchievementsManager.json"},
        {"name": "Splash Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.02, 0.02, 0.04]}}]},
        {"name": "Canvas", "components": [
            stretch(), {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}],
         "children": [
            {"name": "Title", "components": [rect((0.5, 0.5), (0, 80), (1400, 180)),
                                              text("VENDREL", 150, (0.85, 0.2, 0.15, 1)),
                                              tweener(pop_in())]},
            caption("Caption", "Loading...", (0, -80), (800, 60), 40),
            caption("Percent", "", (0, -150), (600, 60), 34, AMBER, oid=pct)]},
        {"name": "Loading", "components": [{"type": "Loading", "fields": {"isStartScene": True,
                                                                          "LoadingPercentage": pct}}]}]}


# --- achievements ----------------------------------------------------------------------

def achievements_asset():
    return {"type": "AchievementsData", "fields": {"gameAchievements": [
        {"Title": t, "description": d, "type": ty, "max": m, "valueOfReward": rw, "icon": sprite(ICONS[ty])}
        for t, d, ty, m, rw in ACHIEVEMENTS]}}


def achievements_manager():
    title, heading, icon_id, panel_id = new_id(), new_id(), new_id(), new_id()
    banner_canvas, banner = new_id(), new_id()
    banner_template = {"name": "Unlock Banner", "id": banner, "active": False, "components": [
        rect((0.5, 1), (0, -90), (900, 150)),
        {"type": "UnlockMessage", "fields": {"panelRect": panel_id, "startPosition": [0, 300, 0], "title": title,
                                             "icon": icon_id, "messageType": heading}}], "children": [
        {"name": "Panel", "id": panel_id, "components": [stretch(), image((0.08, 0.1, 0.16, 0.95), False)],
         "children": [
            {"name": "Icon", "id": icon_id, "components": [rect((0, 0.5), (80, 0), (110, 110)),
                                                           sprite_image("Trophy")]},
            caption("Heading", "Achievement Unlocked", (80, 30), (700, 50), 30, AMBER, oid=heading),
            caption("Title", "", (80, -25), (700, 60), 40, oid=title)]}]}
    return {"object": {"name": "AchievementsManager", "components": [
        {"type": "AchievementsManager", "fields": {"fileName": "achievements.dat",
                                                   "unlockMessageTemplate": banner, "bannerCanvas": banner_canvas,
                                                   "data": {"asset": "assets/AchievementsData.json"}}}],
        "children": [
            {"name": "Banner Canvas", "id": banner_canvas, "components": [
                stretch(), {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
                                                         "matchWidthOrHeight": 0.5, "sortOrder": 500}}]},
            {"name": "Banner Template", "active": False, "children": [banner_template]}]}}


write("content/scenes/MainMenu.json", menu_scene)
write("content/scenes/Boot.json", boot_scene())
write("content/assets/AchievementsData.json", achievements_asset())
write("content/templates/AchievementsManager.json", achievements_manager())
