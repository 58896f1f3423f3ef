#pragma once
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1 };

// A light while enabled. Directional lights shine along the object's forward
// axis (the brightest one is used); point lights reach Range() units from the
// object's position, fading to nothing there (per camera, the eight whose
// reach comes closest to it are used). Toggling Enabled() or changing
// Intensity() every frame (flicker, muzzle flashes) is cheap.
class Light final : public Component {
public:
    [[nodiscard]] LightType Type() const { return type_; }
    void Type(LightType type) { type_ = type; }
    [[nodiscard]] engine::Color Color() const { return color_; }
    void Color(const engine::Color& color) { color_ = color; }
    [[nodiscard]] float Intensity() const { return intensity_; }
    void Intensity(float intensity) { intensity_ = intensity; }
    [[nodiscard]] float Range() const { return range_; }
    void Range(float range) { range_ = range; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    LightType type_ = LightType::Point;
    engine::Color color_;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    int slot_ = -1;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::LightType> {
    static constexpr EnumName<engine::LightType> names[] = {{"Directional", engine::LightType::Directional},
                                                            {"Point", engine::LightType::Point}};
};
