#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {

// Registers the colliders, Rigidbody and CharacterMover by their class names.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
