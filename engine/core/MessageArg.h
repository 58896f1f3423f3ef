#pragma once
#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace engine {

// The one optional argument of a named message.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vec3>;

}  // namespace engine
