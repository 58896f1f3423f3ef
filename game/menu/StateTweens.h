#pragma once
// Shows an animator graph on UI elements: when the animator on this object
// enters a state, the entries for that state show or hide their element and
// play its tweens. A menu's graph (say a box that shakes, opens and closes on
// triggers) thus needs no code of its own.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"
#include "game/menu/TweenerUI.h"

namespace Vendrel {

class StateTweens : public engine::Component, public engine::StateBehaviour {
public:
    struct Entry {
        std::string state;
        engine::Ref<engine::GameObject> element;
        int show = -1;  // 1 shows the element, 0 hides it, -1 leaves it
        std::vector<Tweens> tweens;
        int stateHash = 0;  // filled at Awake
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::vector<Entry> entries;
};

}  // namespace Vendrel
