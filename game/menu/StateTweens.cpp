/*
 * Registers itself with the animator once for each distinct state name while enabled. On a state's
 * entry it compares hashes made in Awake and runs the matching entries in list order, so names
 * changed after Awake are not matched.
 */
#include "game/menu/StateTweens.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace Vendrel {

void StateTweens::Entry::Reflect(engine::Reflector& r) {
    r.Field("state", state);
    r.Field("element", element);
    r.Field("show", show);
    r.Field("tweens", tweens);
}

void StateTweens::Reflect(engine::Reflector& r) { r.Field("entries", entries); }

void StateTweens::Awake() {
    for (Entry& e : entries) e.stateHash = engine::Animator::StringToHash(e.state);
}

void StateTweens::OnEnable() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    std::vector<std::string> attached;
    for (const Entry& e : entries) {
        // OnStateEnter already walks all entries, so attaching twice for a state shared by two
        // entries would play both of them twice.
        if (std::find(attached.begin(), attached.end(), e.state) != attached.end()) continue;
        animator->AddBehaviour(e.state, 0, *this);
        attached.push_back(e.state);
    }
}

void StateTweens::OnDisable() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->RemoveBehaviour(*this);
}

void StateTweens::OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state, int /*layer*/) {
    for (const Entry& e : entries) {
        if (e.stateHash != state.NameHash() || !e.element) continue;
        if (e.show >= 0) e.element->SetActive(e.show == 1);
        // Stops tweens of the previous state before the element is placed anew. It runs once per
        // entry, so one element's tweens for a state belong in one entry; a second entry would
        // cancel those of the first.
        engine::Tween::Cancel(*e.element);
        for (const Tweens& tween : e.tweens) {
            // The start value is applied at once and only the movement waits, so the element does
            // not show its old pose during the delay.
            SnapTween(*e.element, tween);
            StartTween(*e.element, tween, tween.startingWait);
        }
    }
}

}  // namespace Vendrel
