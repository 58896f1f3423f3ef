#pragma once
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class FogMode { Linear = 0, Exponential = 1, ExponentialSquared = 2 };

// The look of a scene's world: fog, ambient light and the sky gradient. Put one
// on an object of the scene; the one enabled last wins, and with none the
// defaults below apply.
class RenderSettings final : public Component {
public:
    [[nodiscard]] bool Fog() const { return fog_; }
    void Fog(bool on) { fog_ = on; }
    [[nodiscard]] engine::FogMode FogMode() const { return fogMode_; }
    void FogMode(engine::FogMode mode) { fogMode_ = mode; }
    [[nodiscard]] Color FogColor() const { return fogColor_; }
    void FogColor(const Color& color) { fogColor_ = color; }
    // Exponential modes: per world unit.
    [[nodiscard]] float FogDensity() const { return fogDensity_; }
    void FogDensity(float density) { fogDensity_ = density; }
    // Linear mode: distances from the camera where fog starts and where it is complete.
    [[nodiscard]] float FogStart() const { return fogStart_; }
    void FogStart(float distance) { fogStart_ = distance; }
    [[nodiscard]] float FogEnd() const { return fogEnd_; }
    void FogEnd(float distance) { fogEnd_ = distance; }
    [[nodiscard]] Color AmbientColor() const { return ambient_; }
    void AmbientColor(const Color& color) { ambient_ = color; }
    // Sky gradient, for cameras that clear to the sky.
    [[nodiscard]] Color SkyTop() const { return skyTop_; }
    void SkyTop(const Color& color) { skyTop_ = color; }
    [[nodiscard]] Color SkyHorizon() const { return skyHorizon_; }
    void SkyHorizon(const Color& color) { skyHorizon_ = color; }
    [[nodiscard]] Color SkyBottom() const { return skyBottom_; }
    void SkyBottom(const Color& color) { skyBottom_ = color; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool fog_ = false;
    engine::FogMode fogMode_ = engine::FogMode::ExponentialSquared;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity_ = 0.01f;
    float fogStart_ = 0.0f;
    float fogEnd_ = 300.0f;
    Color ambient_{0.35f, 0.37f, 0.42f, 1.0f};
    Color skyTop_{0.23f, 0.38f, 0.62f, 1.0f};
    Color skyHorizon_{0.66f, 0.72f, 0.78f, 1.0f};
    Color skyBottom_{0.3f, 0.28f, 0.26f, 1.0f};
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::FogMode> {
    static constexpr EnumName<engine::FogMode> names[] = {{"Linear", engine::FogMode::Linear},
                                                          {"Exponential", engine::FogMode::Exponential},
                                                          {"ExponentialSquared", engine::FogMode::ExponentialSquared}};
};
