#pragma once
// Counts calls of the global operator new in this test binary, so tests can
// check that a steady frame allocates nothing.
#include <cstddef>

namespace engine::test {

[[nodiscard]] std::size_t AllocationCount();

}  // namespace engine::test
