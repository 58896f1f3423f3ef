#pragma once
#include <cstdint>
#include <string>

#include "engine/content/Reflect.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

// How a surface looks: a data asset shared by every renderer that names it
//   {"type": "Material", "fields": {"color": "#8a9a5b", "texture": "textures/skin.png",
//    "emission": [0, 0, 0], "textureScale": [4, 4], "scrollSpeed": [0, 0.5],
//    "unlit": false, "transparent": false}}
// The texture is a PNG path inside the content folder; "" is plain colour.
// The drawn texture offset is TextureOffset() + ScrollSpeed() x game seconds.
class Material final : public Object {
public:
    [[nodiscard]] engine::Color Color() const { return color_; }
    void Color(const engine::Color& color) { color_ = color; }
    [[nodiscard]] const std::string& Texture() const { return texture_; }
    void Texture(std::string path);
    // Added to the lit colour; alpha is ignored.
    [[nodiscard]] engine::Color Emission() const { return emission_; }
    void Emission(const engine::Color& color) { emission_ = color; }
    [[nodiscard]] Vec2 TextureOffset() const { return offset_; }
    void TextureOffset(const Vec2& offset) { offset_ = offset; }
    [[nodiscard]] Vec2 TextureScale() const { return scale_; }
    void TextureScale(const Vec2& scale) { scale_ = scale; }
    // Texture units per second.
    [[nodiscard]] Vec2 ScrollSpeed() const { return scroll_; }
    void ScrollSpeed(const Vec2& speed) { scroll_ = speed; }
    // Unlit: colour x texture + emission, no lights and no fog.
    [[nodiscard]] bool Unlit() const { return unlit_; }
    void Unlit(bool unlit) { unlit_ = unlit; }
    // Transparent: blended by alpha after the opaque objects, farthest first.
    [[nodiscard]] bool Transparent() const { return transparent_; }
    void Transparent(bool transparent) { transparent_ = transparent; }

    // Changes whenever Texture() does, so the renderer knows to look it up again.
    [[nodiscard]] std::uint32_t TextureVersion() const { return textureVersion_; }

    void Reflect(Reflector& r) override;

private:
    engine::Color color_;
    std::string texture_;
    engine::Color emission_{0, 0, 0, 1};
    Vec2 offset_{0.0f};
    Vec2 scale_{1.0f};
    Vec2 scroll_{0.0f};
    bool unlit_ = false;
    bool transparent_ = false;
    std::uint32_t textureVersion_ = 0;
};

}  // namespace engine
