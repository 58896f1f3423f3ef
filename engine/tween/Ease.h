#pragma once
// Easing curves for tweens. Data files name them ("OutBack", "InOutSine"), so
// records of game data can hold an Ease field.
#include <cstdint>

#include "engine/content/Reflect.h"

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction of a linear fraction t: exactly 0 at t <= 0 and exactly 1
// at t >= 1; back and elastic curves leave 0 ... 1 in between.
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Ease> {
    using E = engine::Ease;
    static constexpr EnumName<E> names[] = {
        {"Linear", E::Linear},           {"InQuad", E::InQuad},
        {"OutQuad", E::OutQuad},         {"InOutQuad", E::InOutQuad},
        {"InCubic", E::InCubic},         {"OutCubic", E::OutCubic},
        {"InOutCubic", E::InOutCubic},   {"InQuart", E::InQuart},
        {"OutQuart", E::OutQuart},       {"InOutQuart", E::InOutQuart},
        {"InQuint", E::InQuint},         {"OutQuint", E::OutQuint},
        {"InOutQuint", E::InOutQuint},   {"InSine", E::InSine},
        {"OutSine", E::OutSine},         {"InOutSine", E::InOutSine},
        {"InExpo", E::InExpo},           {"OutExpo", E::OutExpo},
        {"InOutExpo", E::InOutExpo},     {"InCirc", E::InCirc},
        {"OutCirc", E::OutCirc},         {"InOutCirc", E::InOutCirc},
        {"InBack", E::InBack},           {"OutBack", E::OutBack},
        {"InOutBack", E::InOutBack},     {"InElastic", E::InElastic},
        {"OutElastic", E::OutElastic},   {"InOutElastic", E::InOutElastic},
        {"InBounce", E::InBounce},       {"OutBounce", E::OutBounce},
        {"InOutBounce", E::InOutBounce},
    };
};
