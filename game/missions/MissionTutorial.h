#pragma once
// The in-mission tutorial. So far only what the mission run calls; the steps
// are not built yet, so completing one changes nothing.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace Vendrel {

class MissionTutorial : public engine::Component {
public:
    enum class StepType : int { None = 0, Switch = 1, Zoom = 2, Aim = 3, Fire = 4, Reload = 5, Bat = 6, AutoFire = 7 };

    void CompleteStep(StepType type);
    // Completes a Fire step and lets go of the fire button, step or not.
    void FireCompleted();
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::MissionTutorial::StepType> {
    using E = Vendrel::MissionTutorial::StepType;
    static constexpr EnumName<E> names[] = {{"None", E::None}, {"Switch", E::Switch},    {"Zoom", E::Zoom},
                                            {"Aim", E::Aim},   {"Fire", E::Fire},        {"Reload", E::Reload},
                                            {"Bat", E::Bat},   {"AutoFire", E::AutoFire}};
};
