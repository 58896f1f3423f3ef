#pragma once
#include <compare>
#include <cstdint>
#include <functional>

namespace engine {

// Identity of an engine object: a slot in the runtime's object table plus the
// generation of that slot. A destroyed object's id never resolves again, even
// when its slot is reused.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no object

    [[nodiscard]] constexpr bool IsNull() const { return generation == 0; }
    constexpr auto operator<=>(const ObjectId&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        return (std::size_t(id.generation) << 32) ^ id.index;
    }
};
