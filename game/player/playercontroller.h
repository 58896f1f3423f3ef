#pragma once
// The first-person player. So far only what the mission run touches: the
// revive and life flags, the hit points, the damage rule that the shield
// countdown switches, the auto-fire switch and the target of the scripted walk.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class playercontroller : public engine::Component {
public:
    // How incoming damage is applied: as it is, not at all, or doubled.
    enum class DamageType : int { Normal = 0, MagicMode = 1, Danger = 2 };

    // Stores itself as the game controller's player.
    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    // Walks the player to `target` on the navigation mesh. Only the target is
    // taken so far; the walk itself is not built yet.
    void MoveAgent(engine::Transform* target);

    DamageType damageType = DamageType::Normal;
    bool IsAlive = true;
    float hitpoints = 1000.0f;  // 0 ... 1000
    bool isVideoPOP = false;    // the revive offer is used up for this run
    bool IsAutoFire = false;
    engine::Ref<engine::Transform> targetTransform;  // where the scripted walk goes
};

template <>
struct engine::EnumNames<playercontroller::DamageType> {
    using E = playercontroller::DamageType;
    static constexpr EnumName<E> names[] = {{"Normal", E::Normal}, {"MagicMode", E::MagicMode}, {"Danger", E::Danger}};
};
