/*
 * Ties the names used in data to the concrete component and asset types; changing a string here
 * breaks data that still uses the old name.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Register<Animator>("Animator");
    types.Register<ClipPlayer>("ClipPlayer");
    types.Register<AnimatorController>("AnimatorController");
}

}  // namespace engine
