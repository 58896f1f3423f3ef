#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

// A readable dump of an object for the debug inspector and for logs:
// {"type": ..., "name": ..., "fields": {...}}, references shown as the name of
// what they point at (null when gone).
[[nodiscard]] nlohmann::json Inspect(Object& object);

}  // namespace engine
