#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {

// Registers every component and asset type of the engine's modules under the
// name data files use.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
