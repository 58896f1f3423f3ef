"""A one-off burst of particles, as impacts, blasts and smoke use it."""


def burst_system(count, speed, size, lifetime, colour_min, colour_max, gravity, radius=0.05, grow=None,
                 additive=False, destroy=True):
    """The ParticleSystem component: `count` particles at once, fading out over their life
    (and growing to `grow` times their size when given); `destroy` removes the object after."""
    fields = {
        "duration": 0.1, "looping": False, "playOnAwake": True, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": count}], "maxParticles": count,
        "startSpeed": {"min": speed[0], "max": speed[1]}, "startSize": {"min": size[0], "max": size[1]},
        "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
        "startColor": {"min": colour_min, "max": colour_max}, "gravityModifier": gravity,
        "simulationSpace": "World", "shape": {"kind": "Sphere", "radius": radius},
        "colorOverLifetime": True, "lifetimeColorStart": [1, 1, 1, 1], "lifetimeColorEnd": [1, 1, 1, 0]}
    if grow is not None:
        fields.update({"sizeOverLifetime": True, "lifetimeSizeStart": 1, "lifetimeSizeEnd": grow})
    if destroy:
        fields["stopAction"] = "Destroy"
    fields["additive"] = additive
    return {"type": "ParticleSystem", "fields": fields}
