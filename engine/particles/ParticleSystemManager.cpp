/*
 * Steps the listed particle systems by the game time passed since the previous step, collects
 * those that report finishing, and only then applies their stop actions. Each system remembers its
 * own slot in the list, so Add and Remove need no search.
 */
#include "engine/particles/ParticleSystemManager.h"

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Ticks.h"

namespace engine {

// Starting from the current clock keeps the first step from covering all the time before this
// service existed.
ParticleSystemManager::ParticleSystemManager(Runtime& runtime)
    : lastTicks_(ToTicks(runtime.GetTime().SecondsPrecise())) {}

void ParticleSystemManager::Add(ParticleSystem& system) {
    system.managerSlot_ = int(systems_.size());
    systems_.push_back(&system);
}

void ParticleSystemManager::Remove(ParticleSystem& system) {
    const int slot = system.managerSlot_;
    if (slot < 0) return;
    // The last system fills the gap: removing slot 0 of three moves slot 2 there. The removed
    // system's slot is reset last, since it may itself be the last one.
    systems_[std::size_t(slot)] = systems_.back();
    systems_[std::size_t(slot)]->managerSlot_ = slot;
    systems_.pop_back();
    system.managerSlot_ = -1;
}

void ParticleSystemManager::AfterLateUpdate(const Time& time) {
    // Steps as differences of the clock's ticks add up to the clock exactly.
    const std::int64_t now = ToTicks(time.SecondsPrecise());
    const std::int64_t dt = now - lastTicks_;
    lastTicks_ = now;
    finished_.clear();
    for (ParticleSystem* system : systems_)
        if (system->Simulate(dt, random_)) finished_.emplace_back(system);
    // After the loop: disabling or destroying changes the list of systems.
    for (const Ref<ParticleSystem>& ref : finished_) {
        ParticleSystem* system = ref.Get();
        if (!system) continue;
        switch (system->stopAction) {
            case ParticleStopAction::None:
                break;
            case ParticleStopAction::Disable:
                system->gameObject()->SetActive(false);
                break;
            case ParticleStopAction::Destroy:
                Runtime::Current().Destroy(system->gameObject());
                break;
        }
    }
}

}  // namespace engine
