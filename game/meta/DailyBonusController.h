#pragma once
// The spin wheel: draws a prize by the items' chances and turns the arrow
// five to eight whole turns onto the prize's angle, slowing down as it goes
// and ticking at every slot it passes. The prize is decided (and paid, by
// the spin screen) when the spin starts; the arrow only shows it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "game/meta/BonusItem.h"

namespace Vendrel {

class DailyBonusController : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // Draws a prize and sets the arrow going; false when nothing can be drawn.
    bool ChoiceRandom(bool isRegular);
    void EndRandomChoice();
    engine::Routine RotateToAngle(engine::Vec3 rotateAxis, float currentAngle, float targetAngleValue, float speed,
                                  void (DailyBonusController::*endFired)());

    [[nodiscard]] bool Spinning() const { return spinning_; }
    // A spin cut off when its screen closed: puts the arrow on the prize.
    // True when there was one (its prize was not shown yet).
    bool Settle();

    std::vector<BonusItem> BonusItems;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::AudioClip> SpineSound;
    engine::Ref<engine::AudioClip> ChoiceEndedSound;
    int BonusGanado = -1;
    bool isRegularSpin = true;
    int id = 0;

private:
    void Turn(const engine::Vec3& axis, float degrees);
    void Play(const engine::Ref<engine::AudioClip>& clip);

    engine::AudioSource* source_ = nullptr;
    engine::RoutineHandle spin_;
    bool spinning_ = false;
    float target_ = 0.0f;
};

}  // namespace Vendrel
