#pragma once
// A particle emitter on a scene object. The ParticleSystemManager simulates
// every enabled one after LateUpdate, on scaled game time (frozen at time
// scale 0); the renderer draws Particles() with the drawing hints below.
//
// Playing: Play() starts a cycle of `duration` seconds that emits
// `rateOverTime` particles per second plus the bursts (again every cycle when
// looping). Particles live out their lifetime after Stop() unless it clears
// them. Emit(n) adds particles at once, whether playing or not. With
// playOnAwake the system restarts each time its object becomes active;
// deactivating it clears it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

class Random;

class ParticleSystem final : public Component {
public:
    // Configuration (persistent fields). Read as particles are emitted and
    // simulated, so a change applies from then on.
    float duration = 5.0f;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5.0f};  // seconds
    FloatRange startSpeed{5.0f};     // units per second
    FloatRange startSize{1.0f};      // units across
    FloatRange startRotation{0.0f};  // degrees
    ColorRange startColor;
    float gravityModifier = 0.0f;  // multiples of 9.81 units/s^2 towards world -Y
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;  // storage is made for this many; more are not emitted
    ParticleStopAction stopAction = ParticleStopAction::None;
    float rateOverTime = 10.0f;  // particles per second while playing
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    // Over each particle's life its start colour is multiplied by a colour
    // going from the first to the second, and its start size by a factor
    // going from the first to the second (linearly).
    bool colorOverLifetime = false;
    Color lifetimeColorStart;
    Color lifetimeColorEnd{1, 1, 1, 0};
    bool sizeOverLifetime = false;
    float lifetimeSizeStart = 1.0f;
    float lifetimeSizeEnd = 0.0f;
    // Drawing hints for the renderer.
    std::string texture;    // content path of the particle image; "" = the renderer's default
    bool additive = false;  // add light (flashes, sparks) instead of blending by alpha

    void Play();
    void Stop(bool clear = false);
    // Freezes the particles where they are; Play() resumes.
    void Pause();
    void Clear();
    void Emit(int count);

    // Between Play() and Stop() or the end of a non-looping system's last particle.
    [[nodiscard]] bool IsPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    // Still emitting, or particles left.
    [[nodiscard]] bool IsAlive() const { return (playing_ && emitting_) || count_ > 0; }
    // Rate and bursts on or off; the cycle runs on either way.
    [[nodiscard]] bool EmissionEnabled() const { return emissionEnabled_; }
    void EmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

    [[nodiscard]] int ParticleCount() const { return count_; }
    [[nodiscard]] std::span<const Particle> Particles() const { return {particles_.data(), std::size_t(count_)}; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystemManager;

    // Where a particle is in the simulation space, its age, and what its looks
    // start from. Ages and cycle times count whole microseconds of game time,
    // as routine waits do, so a 0.5 s lifetime ends on the 30th frame at 60 Hz.
    struct Motion {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        std::int64_t ageTicks = 0;
        std::int64_t lifetimeTicks = 0;
        float startSize = 1.0f;
        Color startColor;
    };

    // One simulation step of `dtTicks` microseconds; true when the system has
    // just finished.
    bool Simulate(std::int64_t dtTicks, Random& random);
    void RunCycle(std::int64_t dtTicks, Random& random, const Mat4& toWorld);
    void EmitNow(int count, Random& random, const Mat4& toWorld);
    void Reserve();  // storage for maxParticles, remade only when it changes
    void WriteLooks(int index, const Mat4& toWorld);

    bool emissionEnabled_ = true;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;        // inside a cycle that still emits
    bool finishPending_ = false;   // played or emitted since it last finished
    std::int64_t cycleTicks_ = 0;  // into the current cycle
    float rateCarry_ = 0.0f;       // fraction of a particle owed by the rate
    int count_ = 0;
    std::vector<Particle> particles_;  // sized to maxParticles; the first count_ live
    std::vector<Motion> motion_;
    int managerSlot_ = -1;
};

}  // namespace engine
