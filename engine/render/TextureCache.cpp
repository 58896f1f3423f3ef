/*
 * Turns content image files and a few computed pixel patterns into GL textures. A lookup answers
 * an empty path with plain white and otherwise consults a map that remembers failures as well as
 * successes, so a path is read from disk at most once. A miss goes through path check, decoding,
 * conversion to RGBA bytes and upload; if a step before the upload fails, an empty texture is
 * stored and the checker handed out instead. A GL context must be current from construction on.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/platform/Logger.h"
#include "engine/render/TextureCacheImpl.h"

namespace engine::gl {

namespace {

// Content paths are relative and stay inside the content folder.
bool Confined(const std::filesystem::path& p) {
    // On Windows "C:a.png" is relative yet names a drive, hence the separate root name test.
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Magenta and black squares, 8 x 8 of them.
GpuTexture Checker() {
    constexpr int n = 64;
    std::vector<std::uint32_t> pixels(n * n);
    // Texel (0, 0) gives 0, black; (8, 0) gives 1, magenta.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) pixels[std::size_t(y * n + x)] = ((x / 8 + y / 8) % 2) ? 0xFFFF00FFu : 0xFF000000u;
    return UploadRgba(pixels.data(), n, n, n, true);
}

GpuTexture Dot() {
    constexpr int n = 32;
    std::vector<std::uint8_t> pixels(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (float(x) + 0.5f) / n * 2.0f - 1.0f, dy = (float(y) + 0.5f) / n * 2.0f - 1.0f;
            // Distance from the centre, 1 at the edge midpoints; the clamp keeps the corners at
            // zero alpha instead of negative.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &pixels[std::size_t(y * n + x) * 4];
            // White even where alpha is 0, so filtering does not bleed a dark rim into the edge.
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(std::lround(a * a * 255.0f));
        }
    return UploadRgba(pixels.data(), n, n, n, true);
}

// One mipmap level from the one above (RGBA8, `rowPixels` apart): the
// bilinear sample at each new texel's centre, which is the 2 x 2 average
// (rounded in two steps, as drivers filter) wherever a side halves exactly.
void Downsample(const std::uint8_t* src, int sw, int sh, int rowPixels, std::uint8_t* dst, int dw, int dh) {
    const auto at = [&](int x, int y, int c) {
        return src[(std::size_t(y) * std::size_t(rowPixels) + std::size_t(x)) * 4 + std::size_t(c)];
    };
    if (sw == 2 * dw && sh == 2 * dh) {
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                for (int c = 0; c < 4; ++c) {
                    // Rounding twice can differ from one average: 0, 1 over 0, 0 gives top 1,
                    // bottom 0, result 1, not 0.
                    const int top = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + 1) / 2;
                    const int bottom = (at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 1) / 2;
                    dst[(std::size_t(y) * std::size_t(dw) + std::size_t(x)) * 4 + std::size_t(c)] =
                        std::uint8_t((top + bottom + 1) / 2);
                }
        return;
    }
    for (int y = 0; y < dh; ++y) {
        // Halving 5 rows to 2 samples at 0.75 and 3.25, so rows 0 and 1, then 3 and 4, are
        // blended. A side already 1 long samples row 0 twice.
        const float v = std::max((float(y) + 0.5f) * float(sh) / float(dh) - 0.5f, 0.0f);
        const int y0 = std::min(int(v), sh - 1), y1 = std::min(y0 + 1, sh - 1);
        const float fy = v - float(y0);
        for (int x = 0; x < dw; ++x) {
            const float u = std::max((float(x) + 0.5f) * float(sw) / float(dw) - 0.5f, 0.0f);
            const int x0 = std::min(int(u), sw - 1), x1 = std::min(x0 + 1, sw - 1);
            const float fx = u - float(x0);
            for (int c = 0; c < 4; ++c) {
                const float top = float(at(x0, y0, c)) + (float(at(x1, y0, c)) - float(at(x0, y0, c))) * fx;
                const float bottom = float(at(x0, y1, c)) + (float(at(x1, y1, c)) - float(at(x0, y1, c))) * fx;
                dst[(std::size_t(y) * std::size_t(dw) + std::size_t(x)) * 4 + std::size_t(c)] =
                    std::uint8_t(std::clamp(top + (bottom - top) * fy + 0.5f, 0.0f, 255.0f));
            }
        }
    }
}

// The levels below the first, made here: a driver's own mipmap generation
// builds a blit shader the first time, which a software renderer spends a
// tenth of a second compiling while the game starts.
void UploadMipmaps(const std::uint8_t* pixels, int width, int height, int rowPixels) {
    // Two buffers take turns: the swap keeps the level just made alive as the next source while
    // the other is overwritten.
    std::vector<std::uint8_t> above, below;
    const std::uint8_t* src = pixels;
    int sw = width, sh = height, stride = rowPixels;
    // Runs down to 1 x 1, for example 5 x 2, 2 x 1, 1 x 1; mipmapped filtering needs the complete
    // chain.
    for (int level = 1; sw > 1 || sh > 1; ++level) {
        const int dw = std::max(sw / 2, 1), dh = std::max(sh / 2, 1);
        below.resize(std::size_t(dw) * std::size_t(dh) * 4);
        Downsample(src, sw, sh, stride, below.data(), dw, dh);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, dw, dh, 0, GL_RGBA, GL_UNSIGNED_BYTE, below.data());
        above.swap(below);
        src = above.data();
        sw = dw;
        sh = dh;
        // Only the caller's image may have padded rows; the levels made here are tightly packed.
        stride = dw;
    }
}

}  // namespace

GpuTexture UploadRgba(const void* pixels, int width, int height, int rowPixels, bool mipmaps) {
    // Filtering comes from the sampler bound at draw time; these are the defaults without one.
    GpuTexture t{Texture::Make(), width, height};
    glBindTexture(GL_TEXTURE_2D, t.handle.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Must come before the mipmaps, whose rows are packed, and keeps later uploads from inheriting
    // this row length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mipmaps) UploadMipmaps(static_cast<const std::uint8_t*>(pixels), width, height, rowPixels);
    // GL's default minifying filter expects mipmaps, so a texture with a single level needs plain
    // linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return t;
}

TextureCache::TextureCache(Logger& log, std::filesystem::path contentRoot) : log_(log), root_(std::move(contentRoot)) {
    const std::uint32_t white = 0xFFFFFFFFu;
    white_ = UploadRgba(&white, 1, 1, 1, false);
    checker_ = Checker();
    dot_ = Dot();
}

const GpuTexture& TextureCache::Get(std::string_view contentPath) {
    if (contentPath.empty()) return white_;
    // An entry with an empty handle marks an earlier failure: it yields the checker without
    // another load or log line.
    if (auto it = loaded_.find(contentPath); it != loaded_.end()) return it->second.handle ? it->second : checker_;
    std::string key(contentPath);
    GpuTexture t = Load(key);
    const auto it = loaded_.emplace(std::move(key), std::move(t)).first;
    return it->second.handle ? it->second : checker_;
}

GpuTexture TextureCache::Load(const std::string& contentPath) {
    const std::filesystem::path relative(contentPath);
    // Checked before joining, because appending an absolute path would replace the root.
    if (!Confined(relative)) {
        log_.Warning("texture \"{}\": not a path inside the content folder; drawn as a checker", contentPath);
        return {};
    }
    const std::string file = (root_ / relative).string();
    // The final 1 makes SDL_image close the stream, whether or not decoding succeeds.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!loaded) {
        log_.Warning("texture \"{}\": cannot load {}: {}; drawn as a checker", contentPath, file, IMG_GetError());
        return {};
    }
    // RGBA32 means bytes in R, G, B, A order on any machine, which is what the upload reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log_.Warning("texture \"{}\": cannot convert: {}; drawn as a checker", contentPath, SDL_GetError());
        return {};
    }
    // Pitch is in bytes and may include padding; the upload wants pixels, 4 bytes each.
    GpuTexture t = UploadRgba(rgba->pixels, rgba->w, rgba->h, rgba->pitch / 4, true);
    SDL_FreeSurface(rgba);
    return t;
}

}  // namespace engine::gl
