#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The id of an animator parameter or state name (32-bit FNV-1a). constexpr, so
// game code can keep ids as constants: `static constexpr int kState = AnimationHash("State");`.
[[nodiscard]] constexpr int AnimationHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return int(h);
}

}  // namespace engine
