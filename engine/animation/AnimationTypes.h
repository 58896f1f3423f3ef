#pragma once

namespace engine {

class TypeRegistry;

// Animator, ClipPlayer and the AnimatorController asset.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
