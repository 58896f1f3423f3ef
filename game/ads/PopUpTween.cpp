/*
 * Ties a scale tween to two animator states. Enabling registers the component for both, and
 * entering either one replaces the running tween with a new one that lasts as long as the state.
 * Disabling cancels the tween and undoes the registration.
 */
#include "game/ads/PopUpTween.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/tween/Tween.h"

namespace Vendrel {

void PopUpTween::Reflect(engine::Reflector& r) {
    r.Field("target", target);
    r.Field("hiddenScale", hiddenScale);
}

void PopUpTween::OnEnable() {
    animator_ = GetComponent<engine::Animator>();
    if (!animator_) return;
    animator_->AddBehaviour(kIn, 0, *this);
    animator_->AddBehaviour(kOut, 0, *this);
}

void PopUpTween::OnDisable() {
    // Hidden halfway: the next showing starts from its full size.
    engine::Transform& t = target ? *target : *transform();
    engine::Tween::Cancel(t);
    t.LocalScale(engine::Vec3(1.0f));
    if (animator_) animator_->RemoveBehaviour(*this);
}

void PopUpTween::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    engine::Transform& t = target ? *target : *transform();
    engine::Tween::Cancel(t);
    const bool in = state.IsName(kIn);
    // Only the way in sets a starting scale. The way out shrinks from whatever size the box has,
    // so closing a popup that is still growing causes no jump.
    if (in) t.LocalScale(engine::Vec3(hiddenScale));
    engine::Tween::ScaleLocal(t, engine::Vec3(in ? 1.0f : hiddenScale), state.Length())
        .SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack)
        .SetUnscaledTime();
}

}  // namespace Vendrel
