#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Raised inside the loaders only; every public entry point catches it and
// reports "file: field: reason" instead.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
