"""Pieces the enemy generators share: animator graph entries and hit boxes."""

HIT_LAYER = 14  # enemy hit colliders: what shots and blasts look for


def cond(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def go(src, dst, *conditions, duration=0.15, exit_time=None):
    t = {"from": src, "to": dst, "duration": duration, "conditions": list(conditions)}
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    return t


def state(name, length, loop=False, events=None):
    s = {"name": name, "length": length, "loop": loop}
    if events:
        s["events"] = events
    return s


def hit_box(name, part, center, size, hit_point):
    """A box collider on the hit layer with the enemy kind's hit point for that body part."""
    return {"name": name, "layer": HIT_LAYER, "components": [
        {"type": "BoxCollider", "fields": {"center": center, "size": size}},
        {"type": hit_point, "fields": {"part": part}}]}
