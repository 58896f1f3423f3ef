#pragma once
#include "engine/content/TypeRegistry.h"

namespace Vendrel {

// Registers every component and data-asset type of the game under the name its
// content files use.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace Vendrel
