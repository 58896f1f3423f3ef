#!/usr/bin/env python3
"""Writes the templates of the ads side: the ads manager with its top-most
ad canvas and banner strip, the promotion page the local ad network shows,
the dialog box (and the consent dialog built on it), the loading screen the
manager places for scene changes, and the menu's message box.
Run from the repository root; the outputs are committed."""
from contentfile import write
from uiparts import AMBER, BLUE, DARK, GREEN, RED, WHITE, button, call, image, label, popup_animation, rect, stretch, text

PANEL = (0.1, 0.12, 0.16, 1)


def wrapped(value, size, color=WHITE):
    t = text(value, size, color, bold=False)
    t["fields"]["wrap"] = True
    return t


DIM = (0, 0, 0, 0.6)

# --- promotion page -------------------------------------------------------------
PAGE, PICTURE, DOWNLOAD, CLOSE, TITLE, COUNTDOWN = 1, 2, 3, 4, 5, 6
page = {"object": {"name": "Ad Page", "components": [
    stretch(), image((0.03, 0.04, 0.06, 1)),
    {"type": "CustomAd", "id": PAGE, "fields": {"gameImage": PICTURE, "downloadButton": DOWNLOAD, "closeButton": CLOSE,
                                               "titleText": TITLE, "countdownText": COUNTDOWN}}],
    "children": [
        {"name": "Title", "id": TITLE, "components": [rect((0.5, 1), (0, -130), (1400, 120)), text("", 84, AMBER)]},
        {"name": "Picture", "id": PICTURE, "components": [rect((0.5, 0.5), (0, 40), (460, 460)),
                                                        image(WHITE, sprite="Trophy"), {"type": "Button"}]},
        button("Download", (0, -330), (480, 120), GREEN, "DOWNLOAD", [], oid=DOWNLOAD),
        {"name": "Close", "id": CLOSE, "components": [rect((1, 1), (-80, -80), (110, 110)), image(WHITE, sprite="Close"),
                                                    {"type": "Button"}]},
        {"name": "Countdown", "id": COUNTDOWN, "components": [rect((0, 1), (260, -80), (460, 70)),
                                                            text("", 40, WHITE, "MiddleLeft")]},
        {"name": "Sponsored", "components": [rect((0.5, 0), (0, 60), (800, 50)), text("AD · VENDREL STUDIO", 28,
                                                                                   (0.7, 0.7, 0.75, 1))]},
    ]}}
write("content/templates/AdPage.json", page)

# --- dialog box -----------------------------------------------------------------
BOX, HEADING, MESSAGE, PICTURE2, POSITIVE, NEGATIVE, BOTTOM, PRIVACY, PARTNERS, D_PANEL = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10


def dialog(name, extra_children=(), extra_components=(), bottom_line=False):
    return {"object": {"name": name, "components": [
        stretch(), image(DIM),
        {"type": "DialogBox", "id": BOX, "fields": {
            "headingText": HEADING, "instructionText": MESSAGE, "displayImage": PICTURE2, "positiveButton": POSITIVE,
            "negativeButton": NEGATIVE, "bottomLineText": BOTTOM, "hasBottomLine": bottom_line}},
        *extra_components, *popup_animation(D_PANEL)],
        "children": [{"name": "Panel", "id": D_PANEL, "components": [rect((0.5, 0.5), (0, 0), (1100, 640)), image(PANEL)], "children": [
            {"name": "Heading", "id": HEADING, "components": [rect((0.5, 0.5), (120, 230), (800, 90)), text("", 52, AMBER)]},
            {"name": "Message", "id": MESSAGE, "components": [rect((0.5, 0.5), (120, 50), (820, 240)),
                                                            wrapped("", 36)]},
            {"name": "Picture", "id": PICTURE2, "components": [rect((0.5, 0.5), (-380, 50), (220, 220)),
                                                             image(WHITE, False)]},
            button("Yes", (-30, -190), (280, 100), GREEN, "YES", [], oid=POSITIVE),
            button("No", (270, -190), (280, 100), RED, "NO", [], oid=NEGATIVE),
            {"name": "Bottom Line", "id": BOTTOM, "components": [rect((0.5, 0.5), (0, -280), (1000, 50)),
                                                               wrapped("", 26, (0.75, 0.75, 0.8, 1))]},
            *extra_children]}]}}


def policy_button(name, pos, caption, oid, account):
    o = button(name, pos, (360, 56), BLUE, caption, [call(oid, "PrivacyPolicyBtn")])
    o["components"].append({"type": "PolicyUI", "id": oid, "fields": {"accountName": account}})
    return o


write("content/templates/DialogBox.json", dialog("DialogBox"))
write("content/templates/ConsentDialog.json", dialog(
    "ConsentDialog",
    extra_children=[
        button("Privacy Policy", (-200, -285), (360, 56), BLUE, "PRIVACY POLICY", [], oid=PRIVACY),
        # the publisher's own policy page, beside ours
        policy_button("Partner Policy", (200, -285), "PARTNER POLICY", PARTNERS, "Account1")],
    extra_components=[{"type": "Consent", "fields": {"privayPolicyButton": PRIVACY}}]))

# --- loading screen placed by the manager --------------------------------------------
PERCENT = 1
loading = {"object": {"name": "Loading Screen", "components": [
    stretch(), image((0, 0, 0, 1)), {"type": "Loading", "fields": {"LoadingPercentage": PERCENT}}],
    "children": [label("LOADING", 56),
                 {"name": "Percentage", "id": PERCENT, "components": [rect((0.5, 0), (0, 120), (900, 60)),
                                                                     text("", 36)]}]}}
write("content/templates/Loading.json", loading)

# --- the menu's message box -------------------------------------------------------
(G_BAR, G_TITLE, G_DETAIL, G_ICON, G_POS, G_POS_T, G_NEG, G_NEG_T, G_EXIT, G_PANEL) = range(1, 11)
game_box = {"object": {"name": "GameBox", "active": False, "components": [
    stretch(), image(DIM),
    {"type": "GameBox", "fields": {"TopBarTitle": G_BAR, "title": G_TITLE, "detail": G_DETAIL, "Icon": G_ICON,
                                   "positiveButton": G_POS, "positiveButtonText": G_POS_T, "negativeButton": G_NEG,
                                   "negativeButtonText": G_NEG_T, "exitButton": G_EXIT}}, *popup_animation(G_PANEL)],
    "children": [{"name": "Panel", "id": G_PANEL, "components": [rect((0.5, 0.5), (0, 0), (1000, 620)), image(PANEL)], "children": [
        {"name": "Top Bar", "components": [rect((0.5, 1), (0, -45), (1000, 90)), image(DARK)], "children": [
            {"name": "Text", "id": G_BAR, "components": [stretch(), text("", 42, AMBER)]}]},
        {"name": "Title", "id": G_TITLE, "components": [rect((0.5, 0.5), (0, 160), (900, 70)), text("", 44)]},
        {"name": "Icon Frame", "components": [rect((0.5, 0.5), (-330, 0), (220, 220)), image(DARK, False)], "children": [
            {"name": "Icon", "id": G_ICON, "components": [stretch(), image(WHITE, False, {"preserveAspect": True})]}]},
        {"name": "Detail", "id": G_DETAIL, "components": [rect((0.5, 0.5), (110, 0), (640, 220)),
                                                        wrapped("", 32)]},
        {"name": "Positive", "id": G_POS, "components": [rect((0.5, 0.5), (-170, -220), (280, 96)), image(GREEN),
                                                       {"type": "Button"}], "children": [
            {"name": "Label", "id": G_POS_T, "components": [stretch(), text("", 34)]}]},
        {"name": "Negative", "id": G_NEG, "components": [rect((0.5, 0.5), (170, -220), (280, 96)), image(RED),
                                                       {"type": "Button"}], "children": [
            {"name": "Label", "id": G_NEG_T, "components": [stretch(), text("", 34)]}]},
        {"name": "Exit", "id": G_EXIT, "components": [rect((1, 1), (-45, -45), (80, 80)), image(WHITE, sprite="Close"),
                                                    {"type": "Button"}]}]}]}}
write("content/templates/GameBox.json", game_box)

# --- the manager --------------------------------------------------------------------
AD_CANVAS, BANNER = 1, 2
PROMOTIONS = [
    ("DEAD RUN", "https://vendrel.example/apps/dead-run", "Trophy"),
    ("LOOT HUNTERS", "https://vendrel.example/apps/loot-hunters", "Chest"),
    ("GIFT RUSH", "https://vendrel.example/apps/gift-rush", "Gift"),
]
# Two pairs of publisher accounts share a policy page.
POLICIES = [f"https://vendrel.example/privacy/publisher-{n}" for n in (1, 2, 3, 3, 5, 6, 7, 8, 8, 10, 11)]
manager = {"object": {"name": "AdsManager", "components": [
    {"type": "AdsManager", "fields": {
        "mediationAppKey": "", "isPrefStoreDelete": False,
        "DialogBox": {"template": "templates/DialogBox.json"},
        "consentDialog": {"template": "templates/ConsentDialog.json"},
        "Loading": {"template": "templates/Loading.json"},
        "customAd": {"template": "templates/AdPage.json"},
        "adCanvas": AD_CANVAS, "banner": BANNER,
        "interstitialCloseDelay": 2.0, "rewardedVideoSeconds": 5.0,
        "promotions": [{"title": t, "gameLink": link, "picture": {"asset": f"sprites/{sprite}.json"}}
                       for t, link, sprite in PROMOTIONS],
        "storeAppDetailsUrl": "https://vendrel.example/store/apps/details?id=", "applicationId": "com.vendrel.game",
        # No geolocation service is configured: the country stays unknown and
        # the player is asked.
        "countryLookupUrl": "", "countryLookupTimeout": 5.0,
        "privacyPolicyUrl": "https://vendrel.example/privacy", "accountPolicyUrls": POLICIES}}],
    "children": [{"name": "Ad Canvas", "components": [
        stretch(), {"type": "Canvas", "id": AD_CANVAS, "fields": {
            "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5, "sortOrder": 1000}}],
        "children": [{"name": "Banner", "id": BANNER, "active": False, "components": [
            rect((0.5, 1), (0, 0), (420, 66), pivot=(0.5, 1)), image((0.08, 0.1, 0.14, 0.92), False)], "children": [
            {"name": "Text", "components": [stretch(), text("NEW ZOMBIES EVERY WEEK", 24, AMBER)]}]}]}]}}
write("content/templates/AdsManager.json", manager)
