#pragma once
// A sprite (or a plain colour without one) drawn in the element's rectangle.
//
// Filled images draw the part FillAmount (0 ... 1) of the picture as geometry:
// Horizontal from the left (origin 0) or right (1); Vertical from the bottom
// (0) or top (1); Radial360 a sweep around the centre starting at the bottom
// (0), right (1), top (2) or left (3), clockwise or not. Sliced images draw
// like simple ones.
#include <cstdint>

#include "engine/content/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
    enum class ImageFill : std::uint8_t { Horizontal, Vertical, Radial360 };

    void Reflect(Reflector& r) override;

    [[nodiscard]] engine::Sprite* Sprite() const { return sprite_.Get(); }
    void Sprite(engine::Sprite* sprite) { sprite_ = sprite; }
    // Shown instead of Sprite() while set; not saved.
    [[nodiscard]] engine::Sprite* OverrideSprite() const { return overrideSprite_.Get(); }
    void OverrideSprite(engine::Sprite* sprite) { overrideSprite_ = sprite; }
    [[nodiscard]] engine::Sprite* ActiveSprite() const;

    [[nodiscard]] ImageType Type() const { return type_; }
    void Type(ImageType type) { type_ = type; }
    [[nodiscard]] ImageFill FillMethod() const { return fillMethod_; }
    void FillMethod(ImageFill method) { fillMethod_ = method; }
    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    void FillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    [[nodiscard]] int FillOrigin() const { return fillOrigin_; }
    void FillOrigin(int origin) { fillOrigin_ = origin; }
    [[nodiscard]] bool FillClockwise() const { return fillClockwise_; }
    void FillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Fits the picture into the rectangle without stretching it.
    [[nodiscard]] bool PreserveAspect() const { return preserveAspect_; }
    void PreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite's pixel size (when its anchors meet).
    void SetNativeSize();

    void Emit(UiBatch& batch, const UiElementFrame& frame) const override;

private:
    void EmitRadial(UiBatch& batch, const UiElementFrame& frame, Vec2 lo, Vec2 size, Vec2 uvMin, Vec2 uvMax,
                    const std::string& texture, const engine::Color& color) const;

    Ref<engine::Sprite> sprite_;
    Ref<engine::Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    ImageFill fillMethod_ = ImageFill::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

template <>
struct EnumNames<Image::ImageType> {
    static constexpr EnumName<Image::ImageType> names[] = {{"Simple", Image::ImageType::Simple},
                                                           {"Sliced", Image::ImageType::Sliced},
                                                           {"Filled", Image::ImageType::Filled}};
};

template <>
struct EnumNames<Image::ImageFill> {
    static constexpr EnumName<Image::ImageFill> names[] = {{"Horizontal", Image::ImageFill::Horizontal},
                                                           {"Vertical", Image::ImageFill::Vertical},
                                                           {"Radial360", Image::ImageFill::Radial360}};
};

}  // namespace engine
