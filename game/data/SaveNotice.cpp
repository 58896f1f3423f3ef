/*
 * Shows a message for a few seconds when a save fails, or at start when the store is not
 * persistent, and then hides it.
 */
#include "game/data/SaveNotice.h"

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"

namespace Vendrel {

void SaveNotice::Reflect(engine::Reflector& r) {
    r.Field("line", line);
    r.Field("seconds", seconds);
}

void SaveNotice::Awake() { engine::Prefs().SaveFailed.Add(this, &SaveNotice::SaveFailed); }

void SaveNotice::Start() {
    if (!engine::Prefs().IsPersistent()) Show(engine::Prefs().Problem());
}

void SaveNotice::OnDestroy() { engine::Prefs().SaveFailed.Remove(this, &SaveNotice::SaveFailed); }

void SaveNotice::SaveFailed() { Show(kNotSaved); }

void SaveNotice::Show(std::string message) {
    if (!line) return;
    line->Value(std::move(message));
    line->gameObject()->SetActive(true);
    // A timer still running from an earlier message would hide the new one too soon.
    StopRoutine(hide_);
    hide_ = StartRoutine(HideLater());
}

engine::Routine SaveNotice::HideLater() {
    co_await engine::WaitForSecondsRealtime(seconds);
    // The label may have been destroyed during the wait.
    if (line) line->gameObject()->SetActive(false);
}

}  // namespace Vendrel
