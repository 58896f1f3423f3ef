#pragma once
// A text that floats in the world: the renderer draws it over the 3D view, in
// its UI pass before the canvases, centred on the main camera's screen
// projection of its object's position. Its size is in screen pixels whatever
// the distance; it is hidden while the point is not in front of the camera's
// near plane, and while there is no main camera. Fields in data files:
// "text", "fontSize", "color", "bold".
#include <optional>
#include <string>
#include <utility>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;

class WorldText final : public Component {
public:
    // UTF-8; '\n' breaks lines.
    [[nodiscard]] const std::string& Value() const { return text_; }
    void Value(std::string text) { text_ = std::move(text); }
    [[nodiscard]] float FontSize() const { return fontSize_; }  // pixels
    void FontSize(float pixels) { fontSize_ = pixels; }
    [[nodiscard]] engine::Color Color() const { return color_; }
    void Color(const engine::Color& color) { color_ = color; }
    [[nodiscard]] bool Bold() const { return bold_; }
    void Bold(bool bold) { bold_ = bold; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    std::string text_;
    float fontSize_ = 24.0f;
    engine::Color color_;
    bool bold_ = false;
    int slot_ = -1;  // place in the renderer's list while enabled
};

// Where a world text at `world` shows for `camera`: screen pixels from the top
// left; nothing when the point is behind the camera or nearer than its near plane.
[[nodiscard]] std::optional<Vec2> WorldTextScreenPoint(const Camera& camera, const Vec3& world);

}  // namespace engine
