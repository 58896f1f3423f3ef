#!/usr/bin/env python3
"""Writes content/scenes/MainMenu.json: the menu with PLAY, the weapon store
behind STORE (store_screen.py) and the menu's message box.
Run from the repository root; the output is committed."""
from contentfile import write
from uiparts import button, call, rect, text
import store_screen

LOADING, LOADING_TEXT = 1, 2
_next_id = [100]


def new_id():
    _next_id[0] += 1
    return _next_id[0]


store, preview, STORE = store_screen.build(new_id)

canvas = {"name": "Canvas", "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}], "children": [
    {"name": "Title", "components": [rect((0.5, 0.5), (0, 250), (1400, 160)), text("VENDREL", 120, (0.85, 0.2, 0.15, 1))]},
    {"name": "Subtitle", "components": [rect((0.5, 0.5), (0, 140), (1400, 60)), text("Mission 1", 40, bold=False)]},
    button("Play", (0, -60), (420, 140), (0.2, 0.6, 0.3, 1), "PLAY", [call(LOADING, "LoadScene", "String", "GamePlay")]),
    button("Weapon Store", (0, -240), (420, 110), (0.95, 0.7, 0.15, 0.9), "STORE", [call(STORE, "Open")]),
    {"name": "Loading", "components": [rect((0.5, 0), (0, 80), (600, 60)),
                                       {**text("", 36, bold=False), "id": LOADING_TEXT},
                                       {"type": "Loading", "id": LOADING, "fields": {"LoadingPercentage": LOADING_TEXT}}]},
    store,
    {"template": "templates/GameBox.json"},
]}

scene = {"objects": [
    {"template": "templates/Generic.json"},
    {"template": "templates/SoundController.json"},
    {"template": "templates/AdsManager.json"},
    {"name": "Menu Camera", "tag": "MainCamera", "position": [0, 1.6, -6], "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.06, 0.07, 0.1]}}]},
    preview,
    canvas,
]}
write("content/scenes/MainMenu.json", scene)
