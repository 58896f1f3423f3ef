/*
 * Loads a material's fields and counts changes of the texture path, so a cached texture lookup can
 * tell when it is stale.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::Texture(std::string path) {
    texture_ = std::move(path);
    // Counts up even for an equal path; only Reflect compares first.
    ++textureVersion_;
}

void Material::Reflect(Reflector& r) {
    const std::string before = texture_;
    r.Field("color", color_);
    r.Field("texture", texture_);
    r.Field("emission", emission_);
    r.Field("textureOffset", offset_);
    r.Field("textureScale", scale_);
    r.Field("scrollSpeed", scroll_);
    r.Field("unlit", unlit_);
    r.Field("transparent", transparent_);
    if (texture_ != before) ++textureVersion_;
}

}  // namespace engine
