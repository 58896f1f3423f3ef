#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/platform/Random.h"

namespace engine {

class Runtime;
class ParticleSystem;

// Simulates every enabled ParticleSystem after LateUpdate on scaled game time,
// then carries out the stop actions of the systems that finished.
//
// Particles draw their random numbers from this service's own generator, seeded
// with a fixed value when the runtime makes the service: runs repeat exactly,
// and how many particles an effect makes never shifts the game's own sequence.
class ParticleSystemManager final : public Subsystem {
public:
    explicit ParticleSystemManager(Runtime& runtime);

    void AfterLateUpdate(const Time& time) override;

    // Every enabled system, in no particular order: what the renderer draws.
    [[nodiscard]] std::span<ParticleSystem* const> Systems() const { return systems_; }

private:
    friend class ParticleSystem;
    static constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15u;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    std::int64_t lastTicks_ = 0;  // game time of the last step
    std::vector<ParticleSystem*> systems_;
    std::vector<Ref<ParticleSystem>> finished_;  // kept for its capacity
    Random random_{kSeed};
};

}  // namespace engine
