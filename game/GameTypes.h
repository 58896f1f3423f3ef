#pragma once
#include "engine/content/TypeRegistry.h"

namespace engine {
class Runtime;
}

namespace Vendrel {

// Registers every component and data-asset type of the game under the name its
// content files use.
void RegisterGameTypes(engine::TypeRegistry& types);

// Makes mission `number` the selected mission of the game data (the command
// line's --mission).
void SelectMission(engine::Runtime& runtime, int number);

}  // namespace Vendrel
