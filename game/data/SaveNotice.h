#pragma once
// The message line that tells the player their progress is not being kept:
// once when the preference store refuses a write after one that landed (the
// store tries again with every later write, so a run of failures is one
// notice), and at start when the data folder cannot be used at all. Lives on
// the game singleton's object, so it is there in every scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Text.h"

namespace Vendrel {

class SaveNotice : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> line;  // hidden (its object inactive) while there is nothing to say
    float seconds = 5.0f;            // unscaled, so a paused game still shows it

    static constexpr const char* kNotSaved = "Progress could not be saved.";

private:
    void SaveFailed();
    void Show(std::string message);
    engine::Routine HideLater();
    engine::RoutineHandle hide_;
};

}  // namespace Vendrel
