/*
 * Runs a banner from appearance to removal. Enabling the object starts the slide in, Show fills in
 * the content and starts Hide, and Hide slides the panel out and ends in Exit, which destroys the
 * object. A banner therefore serves for one message.
 */
#include "game/missions/UnlockMessage.h"

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "game/missions/SoundController.h"

namespace Vendrel {

namespace {
constexpr float kSlideSeconds = 0.5f;
}

void UnlockMessage::Reflect(engine::Reflector& r) {
    r.Field("panelRect", panelRect);
    r.Field("startPosition", startPosition);
    r.Field("title", title);
    r.Field("icon", icon);
    r.Field("messageType", messageType);
    r.Method("Exit", &UnlockMessage::Exit);
}

void UnlockMessage::OnEnable() {
    // The first child stands in when no panel was set. With neither, the banner still works but
    // does not slide.
    if (!panelRect && transform()->ChildCount() > 0)
        panelRect = &engine::RectTransform::Of(*transform()->GetChild(0)->gameObject());
    if (!panelRect) return;
    engine::Transform& panel = *panelRect->transform();
    panel.LocalPosition(startPosition);
    engine::Tween::MoveLocal(panel, engine::Vec3(0.0f), kSlideSeconds).SetEase(engine::Ease::InOutBack);
}

void UnlockMessage::Show(const std::string& _title, engine::Sprite* _icon, const std::string& type) {
    gameObject()->SetActive(true);
    if (title) title->Value(_title);
    if (icon) icon->Sprite(_icon);
    if (messageType) messageType->Value(type);
    StartRoutine(Hide());
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::PopUp);
}

engine::Routine UnlockMessage::Hide() {
    // Counted from Show, so the 0.5 s slide in is included: about 3.5 s at rest, and 4.5 s until
    // removal.
    co_await engine::WaitForSeconds(4.0f);
    if (panelRect)
        engine::Tween::MoveLocal(*panelRect->transform(), startPosition, kSlideSeconds)
            .SetEase(engine::Ease::InOutBack);
    // Matches the tween's length, so the object is not destroyed halfway through the slide.
    co_await engine::WaitForSeconds(kSlideSeconds);
    Exit();
}

void UnlockMessage::Exit() {
    StopAllRoutines();
    engine::Destroy(gameObject());
}

}  // namespace Vendrel
