#pragma once
// Textures loaded from PNG files of the content folder, once each, plus the
// built-in ones. Private to engine/render.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/GlHandlesImpl.h"

namespace engine {
class Logger;
}

namespace engine::gl {

struct GpuTexture {
    Texture handle;
    int width = 0;
    int height = 0;
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Uploads RGBA8 pixels, top row first, so that uv (0, 0) is the top left.
// Textures drawn on meshes need their mipmaps: the mesh sampler filters through them.
GpuTexture UploadRgba(const void* pixels, int width, int height, int rowPixels, bool mipmaps);

class TextureCache {
public:
    TextureCache(Logger& log, std::filesystem::path contentRoot);

    // Never fails: a path that cannot be loaded (or leaves the content folder)
    // gets the magenta checker, with one log line per path.
    const GpuTexture& Get(std::string_view contentPath);
    [[nodiscard]] const GpuTexture& White() const { return white_; }
    // A round, soft-edged dot: particles without a texture of their own.
    [[nodiscard]] const GpuTexture& SoftDot() const { return dot_; }

private:
    GpuTexture Load(const std::string& contentPath);

    Logger& log_;
    std::filesystem::path root_;
    GpuTexture white_;
    GpuTexture checker_;
    GpuTexture dot_;
    std::unordered_map<std::string, GpuTexture, StringHash, std::equal_to<>> loaded_;
};

}  // namespace engine::gl
