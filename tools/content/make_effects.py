#!/usr/bin/env python3
"""Writes content/templates/effects/*.json, the short particle bursts left
where shots land. Each removes itself when its particles are gone. Run from the
repository root; the outputs are committed."""
from contentfile import write
from particles import burst_system


def burst(name, count, speed, size, lifetime, colour_min, colour_max, gravity, additive=False):
    return {"object": {"name": name, "components": [
        burst_system(count, speed, size, lifetime, colour_min, colour_max, gravity, additive=additive)]}}


write("content/templates/effects/ImpactDust.json",
      burst("Impact Dust", 10, (0.4, 1.5), (0.04, 0.1), (0.3, 0.6), [0.45, 0.42, 0.38, 0.9], [0.7, 0.66, 0.6, 1], 0.3))
write("content/templates/effects/ImpactSparks.json",
      burst("Impact Sparks", 12, (2, 5), (0.02, 0.04), (0.15, 0.35), [1, 0.7, 0.2, 1], [1, 0.95, 0.6, 1], 1.0, True))
write("content/templates/effects/ImpactBlood.json",
      burst("Impact Blood", 14, (0.8, 2.5), (0.04, 0.09), (0.3, 0.6), [0.45, 0.0, 0.0, 1], [0.75, 0.05, 0.05, 1], 1.2))
