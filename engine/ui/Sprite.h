#pragma once
// A picture for the UI: a rectangle of an atlas image. Data asset:
//   {"type": "Sprite", "fields": {"texture": "sprites/atlas.png",
//    "textureSize": [1024, 1024], "position": [0, 64], "size": [64, 64]}}
// Pixel coordinates have their origin at the top left of the image. A size of
// 0 means the whole image.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite final : public Object {
public:
    void Reflect(Reflector& r) override;

    [[nodiscard]] const std::string& Texture() const { return texture_; }
    void Texture(std::string path) { texture_ = std::move(path); }
    [[nodiscard]] Vec2 TextureSize() const { return textureSize_; }
    void TextureSize(Vec2 size) { textureSize_ = size; }
    // The rectangle in the image, pixels from the top left.
    [[nodiscard]] Vec2 Position() const { return position_; }
    [[nodiscard]] Vec2 PixelSize() const;
    void SetRect(Vec2 position, Vec2 size) {
        position_ = position;
        size_ = size;
    }
    // Fractions of the rectangle; where the sprite's origin sits.
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    void Pivot(Vec2 pivot) { pivot_ = pivot; }
    // Texture coordinates of the rectangle's top left and bottom right corners.
    [[nodiscard]] Vec2 UvMin() const;
    [[nodiscard]] Vec2 UvMax() const;

private:
    std::string texture_;
    Vec2 textureSize_{0.0f};
    Vec2 position_{0.0f};
    Vec2 size_{0.0f};
    Vec2 pivot_{0.5f};
};

}  // namespace engine
