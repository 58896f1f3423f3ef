#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {

// Registers the UI's components and the Sprite asset under their class names.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
