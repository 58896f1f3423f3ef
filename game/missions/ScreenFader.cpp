/*
 * Fade prepares the image and starts ScreenFade, which raises the alpha, holds, and lowers it
 * again. Half way through the hold it raises the static Switch event, where listeners can swap
 * what is on screen. One routine runs at a time, held in fade_.
 */
#include "game/missions/ScreenFader.h"

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"

namespace Vendrel {

ScreenFader* ScreenFader::Instance() {
    // The fader may be kept inactive in the scene until its first fade.
    if (!_instance) _instance = engine::FindObjectOfType<ScreenFader>(true);
    return _instance.Get();
}

// Switch is static, so its handlers would stay subscribed after their owners are gone unless they
// are cleared here.
void ScreenFader::ResetStatics() {
    _instance = nullptr;
    Switch.Clear();
}

void ScreenFader::Reflect(engine::Reflector& r) {
    r.Field("fadeSpeed", fadeSpeed);
    r.Field("fadeColor", fadeColor);
    r.Method("NowSwitch", &ScreenFader::NowSwitch);
}

// Stopping the running fade also drops its midpoint if that was not reached yet: Switch is then
// raised only by the new fade.
void ScreenFader::Fade(float time) {
    fadeDelay = time;
    // Looked up here rather than at creation: an inactive fader has not been created yet.
    if (!fadeImage) fadeImage = GetComponent<engine::Image>();
    if (fadeImage) fadeImage->gameObject()->SetActive(true);
    StopRoutine(fade_);
    fade_ = StartRoutine(ScreenFade());
}

void ScreenFader::NowSwitch() {
    if (!Switch.Empty()) Switch.Raise();
}

void ScreenFader::Draw(float alpha) {
    if (fadeImage) fadeImage->Color({fadeColor.r, fadeColor.g, fadeColor.b, alpha});
}

// The whole fade takes about twice fadeSpeed plus fadeDelay. With fadeSpeed 1 and Fade(1), Switch
// comes after about 1.5 s and the image is clear after about 3 s. Each frame adds its time divided
// by fadeSpeed, so a fadeSpeed of 2 and frames of 0.5 s give steps of 0.25.
engine::Routine ScreenFader::ScreenFade() {
    float a = 0.0f;
    Draw(a);
    co_await engine::NextFrame();
    while ((a += engine::GetTime().DeltaTime() / fadeSpeed) <= 1.0f) {
        Draw(a);
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(fadeDelay * 0.5f);
    NowSwitch();
    co_await engine::WaitForSeconds(fadeDelay * 0.5f);
    a = 1.0f;
    Draw(a);
    co_await engine::NextFrame();
    while ((a -= engine::GetTime().DeltaTime() / fadeSpeed) >= 0.0f) {
        Draw(a);
        co_await engine::NextFrame();
    }
}

}  // namespace Vendrel
