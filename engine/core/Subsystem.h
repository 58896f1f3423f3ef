#pragma once
// An engine service that takes part in every frame (physics, navigation,
// animation, audio, rendering, ...). The runtime makes each kind once, on first
// use through Runtime::Get<T>(), and calls the hooks of all of them in Order().
#include <cstddef>

namespace engine {

class Time;
class Scene;

class Subsystem {
public:
    virtual ~Subsystem() = default;

    // Lower runs first within each hook.
    [[nodiscard]] virtual int Order() const { return 0; }
    // After Start, before Update: physics steps and their contact callbacks.
    virtual void BeforeUpdate(const Time&) {}
    // After Update and routines, before LateUpdate: agents, animators, tweens.
    virtual void AfterUpdate(const Time&) {}
    // After LateUpdate: particles, audio, drawing.
    virtual void AfterLateUpdate(const Time&) {}
    // A scene's objects exist but have not been activated yet.
    virtual void OnSceneBuilt(Scene&) {}

protected:
    Subsystem() = default;
};

namespace detail {
std::size_t NextSubsystemSlot();
template <class T>
std::size_t SubsystemSlot() {
    static const std::size_t slot = NextSubsystemSlot();
    return slot;
}
}  // namespace detail

}  // namespace engine
