#include "game/GameTypes.h"

namespace Vendrel {

void RegisterGameTypes(engine::TypeRegistry& /*types*/) {}

}  // namespace Vendrel
