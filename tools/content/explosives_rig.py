"""The grenade-throw arm of the gameplay scene's player, and the paths of the
explosive templates that make_explosives.py writes."""

EXPLOSION = "templates/effects/Explosion.json"
GRENADE = "templates/weapons/Grenade.json"
ROCKET = "templates/weapons/Rocket.json"
SMALL_BLAST = "templates/effects/SmallBlast.json"
SLUG = "templates/weapons/Slug.json"
PLASMA = "templates/weapons/PlasmaBolt.json"

# The release comes 0.45 s into the swing; the firearm switches the arm off when
# the clip ends, so the clip must be the longer.
THROW_CLIP_SECONDS = 0.9
RELEASE_SECONDS = 0.45


def grenade_arm(ids):
    """The arm, to sit under the weapon camera, inactive until a firearm throws.
    ids: "arm" (the object; every firearm's grenadethrower points at it),
    "source" (its audio source) and "player" (the object with the weapon selector)."""
    return {"name": "Grenade Arm", "id": ids["arm"], "layer": 8, "active": False, "position": [0.19, -0.21, 0.52],
            "components": [
                {"type": "ClipPlayer", "fields": {"clips": [{"name": "throwAnim", "length": THROW_CLIP_SECONDS}]}},
                {"type": "AudioSource", "id": ids["source"]},
                {"type": "throwgrenade", "fields": {
                    "throwforce": 600, "ejectdelay": RELEASE_SECONDS, "projectile": {"template": GRENADE},
                    "throwSound": {"asset": "assets/sounds/grenade_throw.json"}, "myAudioSource": ids["source"],
                    "player": ids["player"]}}],
            "children": [{"name": "Arms", "layer": 8, "components": [
                {"type": "CharacterRig", "fields": {"kind": "PlayerArms", "weapon": "Grenade"}}]}]}
