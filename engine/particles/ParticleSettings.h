#pragma once
// Value records of a particle system's configuration, as data files write
// them: ranges ({"min": 1, "max": 2}), bursts, the emitter shape and the enums.
#include <cstdint>

#include "engine/content/Reflect.h"
#include "engine/math/Math.h"

namespace engine {

class Random;

// A constant (min == max) or a value drawn uniformly between the two.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    [[nodiscard]] float Pick(Random& random) const;
    void Reflect(Reflector& r) {
        r.Field("min", min);
        r.Field("max", max);
    }
};

// A constant colour (min == max) or one mixed at random between the two.
struct ColorRange {
    Color min;
    Color max;

    [[nodiscard]] Color Pick(Random& random) const;
    void Reflect(Reflector& r) {
        r.Field("min", min);
        r.Field("max", max);
    }
};

// `count` particles at once, `time` seconds into each cycle (0 = at the start).
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;

    void Reflect(Reflector& r) {
        r.Field("time", time);
        r.Field("count", count);
    }
};

// Where particles start and which way they fly, in the system's own frame.
// Cone, hemisphere and box emit along +Z (the forward axis).
enum class ParticleShapeKind : std::uint8_t {
    Sphere,      // inside a ball of `radius`, outward
    Hemisphere,  // the +Z half of that ball, outward
    Cone,        // from a disc of `radius`, spreading up to `angle` degrees off +Z
    Box,         // inside a box of `boxSize` centred on the origin, along +Z
};

struct ParticleShape {
    ParticleShapeKind kind = ParticleShapeKind::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vec3 boxSize{1.0f};

    void Reflect(Reflector& r) {
        r.Field("kind", kind);
        r.Field("radius", radius);
        r.Field("angle", angle);
        r.Field("boxSize", boxSize);
    }
};

// Local: particles move with the system's transform. World: once emitted they
// keep to the world, whatever the emitter does.
enum class ParticleSimulationSpace : std::uint8_t { Local, World };

// What happens to the system's object when the system has finished: it has
// stopped emitting (Stop, or the end of a non-looping cycle) and its last
// particle has died.
enum class ParticleStopAction : std::uint8_t { None, Disable, Destroy };

}  // namespace engine

template <>
struct engine::EnumNames<engine::ParticleShapeKind> {
    using E = engine::ParticleShapeKind;
    static constexpr EnumName<E> names[] = {
        {"Sphere", E::Sphere}, {"Hemisphere", E::Hemisphere}, {"Cone", E::Cone}, {"Box", E::Box}};
};

template <>
struct engine::EnumNames<engine::ParticleSimulationSpace> {
    using E = engine::ParticleSimulationSpace;
    static constexpr EnumName<E> names[] = {{"Local", E::Local}, {"World", E::World}};
};

template <>
struct engine::EnumNames<engine::ParticleStopAction> {
    using E = engine::ParticleStopAction;
    static constexpr EnumName<E> names[] = {{"None", E::None}, {"Disable", E::Disable}, {"Destroy", E::Destroy}};
};
