#pragma once
// A full-screen colour fade of the gameplay scene: clear to opaque, a hold
// with the midpoint event in its middle, then back to clear. The game
// controller hides the switch to the end-of-run view behind it. Runs on scaled
// time, so it halts while the time scale is 0.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

namespace Vendrel {

class ScreenFader : public engine::Component {
public:
    // Raised once at the midpoint of every fade.
    static inline engine::Event<> Switch;

    static ScreenFader* Instance();
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;

    // Fades with a hold of `time` seconds at the midpoint; a fade that is
    // running starts again from clear.
    void Fade(float time);
    void NowSwitch();

    engine::Ref<engine::Image> fadeImage;  // on the fader's own object
    float fadeSpeed = 1.0f;                // seconds for each half
    engine::Color fadeColor{0, 0, 0, 1};   // its alpha is ignored
    float fadeDelay = 0.0f;

private:
    engine::Routine ScreenFade();
    void Draw(float alpha);

    engine::RoutineHandle fade_;
    static inline engine::Ref<ScreenFader> _instance;
};

}  // namespace Vendrel
