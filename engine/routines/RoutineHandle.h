#pragma once
// Names a routine started on a Scheduler. Once the routine has finished or was
// stopped its handle never matches again, even when its slot is reused.
#include <cstdint>

namespace engine {

struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no routine

    [[nodiscard]] constexpr bool IsNull() const { return generation == 0; }
    friend constexpr bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
