#!/usr/bin/env python3
"""Writes content/templates/effects/*.json, the short particle bursts left
where shots land. Each removes itself when its particles are gone. Run from the
repository root; the outputs are committed."""
from contentfile import write


def burst(name, count, speed, size, lifetime, colour_min, colour_max, gravity, additive=False):
    return {"object": {"name": name, "components": [{"type": "ParticleSystem", "fields": {
        "duration": 0.1, "looping": False, "playOnAwake": True, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": count}], "maxParticles": count,
        "startSpeed": {"min": speed[0], "max": speed[1]}, "startSize": {"min": size[0], "max": size[1]},
        "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
        "startColor": {"min": colour_min, "max": colour_max}, "gravityModifier": gravity,
        "simulationSpace": "World", "shape": {"kind": "Sphere", "radius": 0.05},
        "colorOverLifetime": True, "lifetimeColorStart": [1, 1, 1, 1], "lifetimeColorEnd": [1, 1, 1, 0],
        "stopAction": "Destroy", "additive": additive}}]}}


write("content/templates/effects/ImpactDust.json",
      burst("Impact Dust", 10, (0.4, 1.5), (0.04, 0.1), (0.3, 0.6), [0.45, 0.42, 0.38, 0.9], [0.7, 0.66, 0.6, 1], 0.3))
write("content/templates/effects/ImpactSparks.json",
      burst("Impact Sparks", 12, (2, 5), (0.02, 0.04), (0.15, 0.35), [1, 0.7, 0.2, 1], [1, 0.95, 0.6, 1], 1.0, True))
write("content/templates/effects/ImpactBlood.json",
      burst("Impact Blood", 14, (0.8, 2.5), (0.04, 0.09), (0.3, 0.6), [0.45, 0.0, 0.0, 1], [0.75, 0.05, 0.05, 1], 1.2))
