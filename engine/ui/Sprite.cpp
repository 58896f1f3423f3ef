/*
 * Names a sprite's fields for the Reflector and turns its pixel rectangle into texture
 * coordinates.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Reflect.h"

namespace engine {

void Sprite::Reflect(Reflector& r) {
    r.Field("texture", texture_);
    r.Field("textureSize", textureSize_);
    r.Field("position", position_);
    r.Field("size", size_);
    r.Field("pivot", pivot_);
}

Vec2 Sprite::PixelSize() const { return size_.x > 0.0f && size_.y > 0.0f ? size_ : textureSize_; }

Vec2 Sprite::UvMin() const {
    if (textureSize_.x <= 0.0f || textureSize_.y <= 0.0f || size_.x <= 0.0f || size_.y <= 0.0f) return Vec2(0.0f);
    return position_ / textureSize_;
}

Vec2 Sprite::UvMax() const {
    if (textureSize_.x <= 0.0f || textureSize_.y <= 0.0f || size_.x <= 0.0f || size_.y <= 0.0f) return Vec2(1.0f);
    // For a 1024 x 1024 image, position (0, 64) and size (64, 64) give corners (0, 0.0625) and
    // (0.0625, 0.125).
    return (position_ + size_) / textureSize_;
}

}  // namespace engine
