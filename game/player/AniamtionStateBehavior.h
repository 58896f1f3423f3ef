#pragma once
// Sits on the item-use animation states (drinking a health kit and the like)
// and notes in the log when a state of its type is entered or left.
#include <string>

#include "engine/animation/StateBehaviour.h"

namespace Vendrel::Player {

class AniamtionStateBehavior : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string animationType = "Drink";  // the state name it answers to
};

}  // namespace Vendrel::Player
