/*
 * Emits, moves and retires the particles of one system. Two parallel arrays hold them: motion_
 * keeps the state in simulation space, particles_ the world-space result, and in both the first
 * count_ entries are live. Play starts a cycle; Simulate then ages and moves the live particles,
 * lets RunCycle work out how many are due and EmitNow fill free slots, and has WriteLooks refresh
 * the results. Reserve has to run before the arrays are indexed, since maxParticles may have
 * changed.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/routines/Ticks.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
// A looping cycle never runs shorter, so a zero duration cannot spin the loop.
constexpr std::int64_t kShortestCycleTicks = 10'000;
constexpr float kSecondsPerTick = 1e-6f;

ParticleSystemManager& Manager() { return Runtime::Current().Get<ParticleSystemManager>(); }

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

struct Spawn {
    Vec3 point;
    Vec3 direction;
};

// Direction from the origin through the point. A point at the origin has none, so a random one is
// drawn; the small push along Z keeps a zero draw from being normalized.
Vec3 Outward(const Vec3& point, Random& random) {
    const float length = Magnitude(point);
    if (length > 1e-6f) return point / length;
    return Normalized(random.InsideUnitSphere() + Vec3(0.0f, 0.0f, 1e-3f));
}

Spawn SampleShape(const ParticleShape& shape, Random& random) {
    switch (shape.kind) {
        case ParticleShapeKind::Sphere: {
            const Vec3 p = random.InsideUnitSphere() * shape.radius;
            return {p, Outward(p, random)};
        }
        case ParticleShapeKind::Hemisphere: {
            Vec3 p = random.InsideUnitSphere() * shape.radius;
            // Folding the lower half up keeps every draw, with no need to reject and redraw.
            p.z = std::abs(p.z);
            return {p, Outward(p, random)};
        }
        // The square root spreads the points evenly over the disc's area: a draw of 0.25 gives f =
        // 0.5, so a quarter of them land within half the radius, which is a quarter of the area.
        case ParticleShapeKind::Cone: {
            // The further out on the base disc, the more the direction tilts,
            // up to the cone's angle at its rim.
            const float f = std::sqrt(random.Value());
            const float phi = random.Range(0.0f, kTwoPi);
            // The tangent grows without bound towards 90 degrees, hence the clamp. At 45 degrees
            // spread is 1, and a point at f = 0.5 tilts by about 27 degrees.
            const float spread = std::tan(glm::radians(Clamp(shape.angle, 0.0f, 89.0f)));
            const Vec2 ring(std::cos(phi) * f, std::sin(phi) * f);
            return {Vec3(ring * shape.radius, 0.0f), Normalized(Vec3(ring * spread, 1.0f))};
        }
        case ParticleShapeKind::Box: {
            const Vec3 u(random.Value(), random.Value(), random.Value());
            return {(u - Vec3(0.5f)) * shape.boxSize, kForward};
        }
    }
    return {Vec3(0.0f), kForward};
}

}  // namespace

void ParticleSystem::Reflect(Reflector& r) {
    r.Field("duration", duration);
    r.Field("looping", looping);
    r.Field("playOnAwake", playOnAwake);
    r.Field("startLifetime", startLifetime);
    r.Field("startSpeed", startSpeed);
    r.Field("startSize", startSize);
    r.Field("startRotation", startRotation);
    r.Field("startColor", startColor);
    r.Field("gravityModifier", gravityModifier);
    r.Field("simulationSpace", simulationSpace);
    r.Field("maxParticles", maxParticles);
    r.Field("stopAction", stopAction);
    r.Field("emissionEnabled", emissionEnabled_);
    r.Field("rateOverTime", rateOverTime);
    r.Field("bursts", bursts);
    r.Field("shape", shape);
    r.Field("colorOverLifetime", colorOverLifetime);
    r.Field("lifetimeColorStart", lifetimeColorStart);
    r.Field("lifetimeColorEnd", lifetimeColorEnd);
    r.Field("sizeOverLifetime", sizeOverLifetime);
    r.Field("lifetimeSizeStart", lifetimeSizeStart);
    r.Field("lifetimeSizeEnd", lifetimeSizeEnd);
    r.Field("texture", texture);
    r.Field("additive", additive);
}

void ParticleSystem::OnEnable() {
    Manager().Add(*this);
    Reserve();
    if (playOnAwake) Play();
}

// Clearing finishPending_ as well means a disabled system does not report a finish later.
void ParticleSystem::OnDisable() {
    Manager().Remove(*this);
    playing_ = paused_ = emitting_ = finishPending_ = false;
    count_ = 0;
}

// On a system that is still emitting this only lifts a pause. Otherwise the cycle restarts from
// zero, and particles still alive stay.
void ParticleSystem::Play() {
    Reserve();
    paused_ = false;
    if (playing_ && emitting_) return;
    playing_ = emitting_ = finishPending_ = true;
    cycleTicks_ = 0;
    rateCarry_ = 0.0f;
}

// Without clear the live particles play out. finishPending_ is left set, so Simulate can still
// report the finish once they are gone.
void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = paused_ = false;
    if (clear) count_ = 0;
}

// Holds until Play, Stop or OnDisable; particles emitted meanwhile stay frozen too.
void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Reserve();
    EmitNow(count, Manager().random_, transform()->LocalToWorldMatrix());
    finishPending_ = true;
}

// Keeps both arrays at maxParticles entries, a negative value counting as zero. Shrinking drops
// the live particles beyond the new end.
void ParticleSystem::Reserve() {
    const auto capacity = std::size_t(std::max(maxParticles, 0));
    if (particles_.size() == capacity) return;
    particles_.resize(capacity);
    motion_.resize(capacity);
    count_ = std::min(count_, int(capacity));
}

// Returns true once per finish: in the step that finds emission over and no particle left.
bool ParticleSystem::Simulate(std::int64_t dtTicks, Random& random) {
    const bool cycling = playing_ && emitting_;
    if (paused_ || (!cycling && count_ == 0 && !finishPending_)) return false;  // idle systems cost nothing
    Reserve();
    const float dt = float(dtTicks) * kSecondsPerTick;
    const Mat4 toWorld = transform()->LocalToWorldMatrix();
    Vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    // Local motion is stored in the system's frame, so world-down has to be turned into it.
    if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform()->InverseTransformDirection(gravity);
    for (int i = 0; i < count_;) {
        Motion& m = motion_[std::size_t(i)];
        m.ageTicks += dtTicks;
        if (m.ageTicks >= m.lifetimeTicks) {  // the last live one takes its place
            --count_;
            m = motion_[std::size_t(count_)];
            particles_[std::size_t(i)] = particles_[std::size_t(count_)];
            // The index stays put, because the particle moved in from the end has not been aged in
            // this step yet.
            continue;
        }
        m.velocity += gravity * dt;
        m.position += m.velocity * dt;
        ++i;
    }
    // Emission follows the ageing loop, so new particles start at age zero and first move in the
    // next step.
    if (cycling) RunCycle(dtTicks, random, toWorld);
    for (int i = 0; i < count_; ++i) WriteLooks(i, toWorld);
    if (!finishPending_ || emitting_ || count_ > 0) return false;
    finishPending_ = false;
    playing_ = false;
    return true;
}

// Walks the step through the cycle in windows, wrapping when looping: with a 1 s cycle at 0.9 s, a
// 0.3 s step covers 0.9 to 1.0, then 0 to 0.2. Windows include their start but not their end, so a
// burst on a boundary fires once, and one at or past the cycle's end never does.
void ParticleSystem::RunCycle(std::int64_t dtTicks, Random& random, const Mat4& toWorld) {
    const std::int64_t cycle = std::max(ToTicks(duration), kShortestCycleTicks);
    std::int64_t remaining = dtTicks;
    for (;;) {
        const std::int64_t from = std::min(cycleTicks_, cycle);  // the duration may have shrunk
        const std::int64_t to = std::min(cycle, from + remaining);
        if (emissionEnabled_ && to > from) {
            int count = 0;
            for (const ParticleBurst& b : bursts)
                if (const std::int64_t at = ToTicks(b.time); at >= from && at < to) count += std::max(b.count, 0);
            // The fraction is carried over: 25 per second over 50 ms owes 1.25, so one is emitted
            // and about 0.25 waits for the next window.
            rateCarry_ += std::max(rateOverTime, 0.0f) * float(to - from) * kSecondsPerTick;
            const int owed = int(rateCarry_);
            rateCarry_ -= float(owed);
            EmitNow(count + owed, random, toWorld);
        }
        remaining -= to - from;
        cycleTicks_ = to;
        if (to < cycle) return;
        if (!looping) {
            emitting_ = false;
            return;
        }
        cycleTicks_ = 0;
        if (remaining == 0) return;
    }
}

void ParticleSystem::EmitNow(int count, Random& random, const Mat4& toWorld) {
    // Particles beyond the free room are dropped, not owed to a later step.
    const int room = int(particles_.size()) - count_;
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    // World space turns only the direction, so the transform's scale moves the start point but
    // leaves the speed alone.
    const Quat rotation = local ? Identity() : transform()->Rotation();
    for (int k = std::min(count, room); k > 0; --k) {
        const Spawn spawn = SampleShape(shape, random);
        Motion& m = motion_[std::size_t(count_)];
        m.position = local ? spawn.point : Vec3(toWorld * Vec4(spawn.point, 1.0f));
        m.velocity = rotation * spawn.direction * startSpeed.Pick(random);
        m.startSize = startSize.Pick(random);
        m.startColor = startColor.Pick(random);
        m.ageTicks = 0;
        m.lifetimeTicks = ToTicks(std::max(startLifetime.Pick(random), 0.0f));
        Particle& p = particles_[std::size_t(count_)];
        // Rotation is stored only here; WriteLooks leaves it untouched.
        p.rotation = startRotation.Pick(random);
        WriteLooks(count_, toWorld);
        ++count_;
    }
}

void ParticleSystem::WriteLooks(int index, const Mat4& toWorld) {
    Particle& p = particles_[std::size_t(index)];
    const Motion& m = motion_[std::size_t(index)];
    p.age = float(m.ageTicks) * kSecondsPerTick;
    p.lifetime = float(m.lifetimeTicks) * kSecondsPerTick;
    // Share of life used up, from 0 to 1. A zero lifetime counts as fully used, which avoids
    // dividing by zero.
    const float n = m.lifetimeTicks > 0 ? float(double(m.ageTicks) / double(m.lifetimeTicks)) : 1.0f;
    p.position =
        simulationSpace == ParticleSimulationSpace::Local ? Vec3(toWorld * Vec4(m.position, 1.0f)) : m.position;
    // The lifetime size is a factor on the start size: 2 with a range from 1 to 0 gives 1 at half
    // life.
    p.size = m.startSize * (sizeOverLifetime ? lifetimeSizeStart + (lifetimeSizeEnd - lifetimeSizeStart) * n : 1.0f);
    p.color = colorOverLifetime ? Multiply(m.startColor, Mix(lifetimeColorStart, lifetimeColorEnd, n)) : m.startColor;
}

}  // namespace engine
