"""UI pieces the scene generators share: rectangles, texts, images, buttons,
and panels as scene-file objects, and the ids that tie them together."""

_next_id = [1000]


def new_id():
    _next_id[0] += 1
    return _next_id[0]


# --- UI helpers ---------------------------------------------------------------


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), anchor_max=None, pivot=None):
    f = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def text(value, size=28, color=(1, 1, 1, 1), align="MiddleCenter", bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color), "alignment": align,
                                        "bold": bold, "raycastTarget": False}}


def image(color, raycast=True, extra=None, sprite=None):
    f = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        f["sprite"] = {"asset": f"sprites/{sprite}.json"}
        f["preserveAspect"] = True
    f.update(extra or {})
    return {"type": "Image", "fields": f}


def call(target, method, arg=None, value=None):
    c = {"target": target, "method": method}
    if arg:
        c["arg"] = arg
        c[arg.lower()] = value
    return c


def label(value, size=26, color=(1, 1, 1, 1), oid=None, name="Label"):
    o = {"name": name, "components": [stretch(), text(value, size, color)]}
    if oid:
        o["id"] = oid
    return o


def button(name, pos, size, color, caption, on_click, anchor=(0.5, 0.5), oid=None, children=None, sprite=None):
    o = {"name": name, "components": [rect(anchor, pos, size), image(WHITE if sprite else color, sprite=sprite),
                                      {"type": "Button", "fields": {"onClick": on_click}}],
         "children": ([] if sprite else [label(caption)]) + (children or [])}
    if oid:
        o["id"] = oid
    return o


def held(name, pos, size, color, caption, target, method, anchor=(1, 0), sprite=None):
    # A control that reports press and release to the display.
    return {"name": name, "components": [rect(anchor, pos, size), image(WHITE if sprite else color, sprite=sprite),
                                         {"type": "PointerTrigger", "fields": {
        "onDown": [call(target, method, "Bool", True)], "onUp": [call(target, method, "Bool", False)]}}],
        "children": [] if sprite else [label(caption)]}


def panel(name, color, children, active=True, oid=None, comps=None):
    o = {"name": name, "active": active, "components": [stretch(), image(color)] + (comps or []), "children": children}
    if oid:
        o["id"] = oid
    return o


WHITE, DARK, RED, BLUE, GREEN, AMBER = (1, 1, 1, 1), (0.05, 0.06, 0.08, 0.75), (0.8, 0.2, 0.15, 0.85), \
    (0.2, 0.45, 0.8, 0.85), (0.2, 0.65, 0.3, 0.85), (0.95, 0.7, 0.15, 0.9)


def popup_animation(target):
    """Components that grow the popup's box `target` in whenever the popup shows
    (the popup graph's "In") and shrink it again on its "Out" trigger, in real
    time so that they play on a paused game too."""
    def scale(state, start, end, ease):
        return {"state": state, "element": target, "tweens": [{
            "initialVector": [start, start, 1], "finalVector": [end, end, 1], "speed": 0.25, "tweenType": "scale",
            "type": ease, "unscaledTime": True}]}
    return [{"type": "Animator", "fields": {"controller": {"asset": "animators/PopUp.json"}, "unscaledTime": True}},
            {"type": "StateTweens", "fields": {"entries": [scale("In", 0.6, 1, "OutBack"),
                                                          scale("Out", 1, 0.6, "InBack")]}}]
