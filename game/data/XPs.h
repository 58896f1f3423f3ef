#pragma once
// The main menu's experience bar: the level, the experience towards the next
// one, a gain that flies to the bar, and level-ups. NO and Amount add on
// assignment, held at the int range. Their caches hold what the store said
// last: every read asks the store, so a write it refused is never shown.
// A level-up (experience back to 0, level + 1) is one commit.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class XPs : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;

    [[nodiscard]] int NO();
    void NO(int add);
    [[nodiscard]] int Amount();
    void Amount(int add);
    // Experience needed to leave level `levelNo`.
    [[nodiscard]] int getXP(int levelNo) const { return levelNo <= 0 ? 0 : levelNo * xpFactor + 100; }
    void UpdateXps(int value);
    // Fills the bar, or levels up by one and resets the experience.
    void UpdateLevel();
    void Reset();

    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> countUpdate;
    engine::Ref<engine::GameObject> countParticle;
    engine::Ref<engine::GameObject> updateAnimObj;
    float speed = 0.5f;
    int tempCount = 0;
    engine::Vec3 tempStart{0.0f};
    engine::Vec3 tempEnd{0.0f};
    engine::Ref<engine::Text> noText;
    engine::Ref<engine::Image> progressFiller;
    int xpFactor = 124;
    int _number = 0;

private:
    engine::Routine GainAnimation();
    void ShowAmount();
    engine::RoutineHandle gain_;
};

}  // namespace Vendrel
