#pragma once
// Told when a routine or a delayed call throws. The routine ends there; the
// frame and every other routine and call go on.
#include <exception>
#include <functional>

#include "engine/core/ObjectId.h"

namespace engine {

using FailureHandler = std::function<void(ObjectId owner, std::exception_ptr error)>;

}  // namespace engine
