"""The player's companion dog: its object (the template and the gameplay
scene's copy share it) and its attack button on the heads-up display."""

TEMPLATE = "templates/Wolf.json"
ANIMATOR = "animators/Wolf.json"
BITE_EFFECT = {"template": "templates/effects/ImpactBlood.json"}
HIT_LAYER = 14  # the enemies' hit colliders, where the dog looks for a victim
FUR = 3         # a fur colour of its own among the dogs' palette
BESIDE_PLAYER = [1.2, 0, -18.6]  # every mission starts the player at (0, 0, -18)


def dog_object(ids, attack=None, position=None):
    """The dog. ids: "source" (its audio source) and "mouth" (where the bite
    effect appears); `attack` is the id of the display's attack button, if any."""
    o = {"name": "Wolf", "layer": 0, "components": [
        # Stops a little short of where it is sent, so it halts beside the player, not on him.
        {"type": "NavMeshAgent", "fields": {"speed": 0, "acceleration": 20, "angularSpeed": 540,
                                            "stoppingDistance": 0.8, "radius": 0.35, "height": 0.9}},
        {"type": "Animator", "fields": {"controller": {"asset": ANIMATOR}}},
        {"type": "CharacterRig", "fields": {"kind": "Dog", "variant": FUR}},
        {"type": "AudioSource", "id": ids["source"], "fields": {"clip": {"asset": "assets/sounds/dog_bark.json"}}},
        {"type": "WolfController", "fields": {
            "attack": attack, "attackLayer": 1 << HIT_LAYER, "effectTemplate": BITE_EFFECT,
            "effectTransform": ids["mouth"]}}],
        "children": [{"name": "Mouth", "id": ids["mouth"], "position": [0, 0.6, 0.6]}]}
    if position is not None:
        o["position"] = list(position)
    return o


def wolf(ids):
    """The dog for the gameplay scene, beside the player's start. ids: "source",
    "mouth" (free ids of the scene) and "button" (the id of dog_button's object)."""
    return dog_object(ids, attack=ids["button"], position=BESIDE_PLAYER)


def dog_button(ids, rect, image, pos=(-620, 680), size=(130, 130)):
    """The display's attack button, anchored bottom right like the other action
    buttons; its image fills with the dog's health. ids: "button" (the object).
    rect(anchor, pos, size) and image(color, raycast, extra, sprite) build the
    display's RectTransform and Image components. It carries no click calls:
    the dog adds its own listener when it starts."""
    fill = {"type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 1}
    return {"name": "Dog Attack", "id": ids["button"], "components": [
        rect((1, 0), pos, size), image((1, 1, 1, 1), True, fill, "ButtonDog"), {"type": "Button"}]}
