"""Crates that offer inventory items, explosive barrels and coin stacks, as the
gameplay scene places them in the arena and in each mission."""
from particles import burst_system

M = "assets/materials/"
S = "assets/sounds/"
CRATE_LAYER, EXPLOSIVE_LAYER = 11, 15


def _mesh(name, mesh, material, pos, scale, rot=None, active=True):
    o = {"name": name, "position": list(pos), "scale": list(scale), "components": [
        {"type": "MeshRenderer", "fields": {"mesh": mesh, "material": {"asset": M + material + ".json"}}}]}
    if rot:
        o["rotation"] = list(rot)
    if not active:
        o["active"] = False
    return o


def crate(name, pos, items, new_id, model="Box"):
    """A crate offering `items` (inventory type names) while the player stands beside it."""
    models = [
        {"name": "Box", "active": False, "children": [
            _mesh("Body", "Cube", "Crate", (0, 0.4, 0), (0.9, 0.8, 0.9)),
            _mesh("Band", "Cube", "Stripe", (0, 0.4, 0), (0.94, 0.12, 0.94))]},
        {"name": "Bag", "active": False, "children": [
            _mesh("Body", "Sphere", "Barrier", (0, 0.35, 0), (0.8, 0.7, 0.6)),
            _mesh("Knot", "Sphere", "Barrier", (0, 0.75, 0), (0.25, 0.2, 0.25))]},
        {"name": "Mystery Box", "active": False, "children": [
            _mesh("Body", "Cube", "Metal", (0, 0.4, 0), (0.8, 0.8, 0.8)),
            _mesh("Glow", "Sphere", "LampGlow", (0, 0.95, 0), (0.3, 0.3, 0.3))]}]
    sparkle = {"name": "Pick Effect", "active": False, "position": [0, 0.9, 0], "components": [
        burst_system(24, (1, 2.5), (0.08, 0.16), (0.4, 0.8), [1, 0.85, 0.3, 1], [1, 1, 0.7, 1], -0.2,
                     radius=0.3, additive=True, destroy=False)]}
    for part in models + [sparkle]:
        part["id"] = new_id()
    return {"name": name, "layer": CRATE_LAYER, "position": list(pos), "components": [
        # The trigger reaches a little beyond the crate, so standing beside it is enough.
        {"type": "BoxCollider", "fields": {"size": [2.2, 1.6, 2.2], "center": [0, 0.8, 0], "isTrigger": True}},
        {"type": "PickUpItem", "fields": {"modelType": model, "pickUpItems": list(items),
                                          "models": [m["id"] for m in models], "particle": sparkle["id"]}}],
        "children": models + [sparkle]}


def barrel(name, pos, new_id):
    """An explosive barrel: 100 hit points, a 6 m blast of 500 to enemies that sets off barrels nearby."""
    effect, wreck = new_id(), new_id()
    blast = {"name": "Blast", "id": effect, "active": False, "position": [0, 0.7, 0], "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": S + "explosion_1.json"}, "playOnAwake": True}}],
        "children": [
            {"name": "Fire", "components": [burst_system(60, (3, 8), (0.7, 1.5), (0.3, 0.9), [1, 0.45, 0.1, 1],
                                                          [1, 0.85, 0.35, 1], -0.1, radius=0.5, grow=1.8,
                                                          additive=True, destroy=False)]},
            {"name": "Smoke", "components": [burst_system(30, (0.5, 2), (1.2, 2.4), (1.5, 3), [0.15, 0.14, 0.13, 0.8],
                                                           [0.35, 0.33, 0.3, 0.9], -0.05, radius=0.5, grow=2.5,
                                                           destroy=False)]},
            {"name": "Glow", "components": [{"type": "Light", "fields": {"type": "Point", "color": [1, 0.6, 0.25],
                                                                          "intensity": 2.5, "range": 10}},
                                            {"type": "Lightflicker", "fields": {"minFlickerIntensity": 0.5,
                                                                               "maxFlickerIntensity": 3}}]}]}
    wreck_obj = {"name": "Wreck", "id": wreck, "active": False, "children": [
        _mesh("Scorched", "Cylinder", "Barrier", (0, 0.15, 0), (0.7, 0.15, 0.7))]}
    return {"name": name, "layer": EXPLOSIVE_LAYER, "position": list(pos), "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.3, "center": [0, 0.65, 0]}},
        {"type": "ExplosiveItem", "fields": {"blastEffect": effect, "itemEffect": wreck, "effectRange": 6,
                                             "damage": 500, "effectForce": 10, "IsDestory": False, "power": 100}}],
        "children": [
            _mesh("Drum", "Cylinder", "Barrel", (0, 0.65, 0), (0.75, 0.65, 0.75)),
            _mesh("Hoop", "Cylinder", "Metal", (0, 1.0, 0), (0.78, 0.04, 0.78)),
            _mesh("Hoop Low", "Cylinder", "Metal", (0, 0.3, 0), (0.78, 0.04, 0.78)),
            blast, wreck_obj]}


def coins(name, pos, amount, new_id):
    """A stack of coins worth `amount` cash: walk into it or tap it."""
    stack = new_id()
    return {"name": name, "layer": CRATE_LAYER, "position": list(pos), "components": [
        {"type": "BoxCollider", "fields": {"size": [1.0, 1.0, 1.0], "center": [0, 0.5, 0], "isTrigger": True}},
        {"type": "ExtraPickUp", "fields": {"currentPickUp": {"name": "Coins", "pickupObject": stack,
                                                            "ammount": amount}}}],
        "children": [{"name": "Stack", "id": stack, "children": [
            _mesh(f"Coin {i + 1}", "Cylinder", "LampGlow", (0, 0.05 + i * 0.09, 0), (0.45, 0.04, 0.45)) for i in range(4)]}]}
