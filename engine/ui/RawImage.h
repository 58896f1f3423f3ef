#pragma once
// A whole image file drawn in the element's rectangle (no atlas).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    void Reflect(Reflector& r) override;

    // Content path of the image, e.g. "images/promo.png"; empty draws the colour.
    [[nodiscard]] const std::string& Texture() const { return texture_; }
    void Texture(std::string path) { texture_ = std::move(path); }

    void Emit(UiBatch& batch, const UiElementFrame& frame) const override;

private:
    std::string texture_;
};

}  // namespace engine
