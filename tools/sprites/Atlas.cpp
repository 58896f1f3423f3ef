/*
 * Turns a list of drawn sprites into one texture plus a JSON file for each sprite and an index.
 * Render rasterises the sprites, Pack finds the smallest size it tries that holds them and copies
 * them in, and Write puts the result on disk and clears out old JSON files. Images and definitions
 * are matched by position, so their order must not change between Render and Pack. Over and
 * Resized are separate helpers for composing and scaling the same RGBA images.
 */
#include "Atlas.h"

#include <fmt/format.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cassert>
#include <fstream>
#include <set>
#include <system_error>

namespace sprites {

namespace {

// Limit for both sides of the atlas, in pixels.
constexpr int kMaxSide = 2048;

// Names go unescaped into file names and JSON, so quotes, slashes and dots must not get through.
// An empty name is refused too.
bool PlainName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Tries one atlas size; fills the entries' positions when everything fits.
// Best fit first; bottom-left packs some sets that best fit leaves over.
bool TryPack(int width, int height, int padding, std::vector<AtlasEntry>& entries) {
    for (const int heuristic : {STBRP_HEURISTIC_Skyline_BF_sortHeight, STBRP_HEURISTIC_Skyline_BL_sortHeight}) {
        // One node per pixel of width is enough for the packer never to run out of them.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
        stbrp_context context;
        // The target is smaller by the padding, each rectangle is larger by it, and positions are
        // shifted by it, which leaves a gap on every side. With width 64 and padding 2 the target
        // is 62 wide: a 10 pixel sprite takes 12, lands at x 2 when placed first, and at x 52 at
        // the far right, leaving columns 62 and 63 free.
        stbrp_init_target(&context, width - padding, height - padding, nodes.data(), int(nodes.size()));
        stbrp_setup_heuristic(&context, heuristic);
        std::vector<stbrp_rect> rects(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            rects[i] = {int(i), entries[i].width + padding, entries[i].height + padding, 0, 0, 0};
        // Positions are written only after a complete fit, so a failed attempt leaves the entries
        // as they were.
        if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) continue;
        for (const stbrp_rect& r : rects) {
            entries[std::size_t(r.id)].x = r.x + padding;
            entries[std::size_t(r.id)].y = r.y + padding;
        }
        return true;
    }
    return false;
}

// Gives clear pixels the average colour of their coloured neighbours, `passes` rings deep.
void Bleed(Image& image, int passes) {
    const int w = image.width, h = image.height;
    for (int pass = 0; pass < passes; ++pass) {
        // Results go into a copy while the neighbours are read from the old pixels, so colour
        // spreads exactly one ring per pass, whatever the scan direction.
        std::vector<std::uint8_t> next = image.rgba;
        std::vector<bool> coloured(std::size_t(w) * std::size_t(h));
        // A pixel counts as coloured if it is visible or has any colour at all. The second part
        // lets a ring filled by one pass, still with alpha 0, feed the next.
        for (std::size_t i = 0; i < coloured.size(); ++i)
            coloured[i] =
                image.rgba[i * 4 + 3] > 0 || image.rgba[i * 4] || image.rgba[i * 4 + 1] || image.rgba[i * 4 + 2];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
                if (coloured[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const std::size_t n = std::size_t(ny) * std::size_t(w) + std::size_t(nx);
                        if (!coloured[n]) continue;
                        for (int k = 0; k < 3; ++k) sum[k] += image.rgba[n * 4 + std::size_t(k)];
                        ++count;
                    }
                // No coloured neighbour yet; a later pass may reach this pixel.
                if (count == 0) continue;
                // Adding half the count rounds to nearest: a sum of 500 over 3 neighbours gives
                // 501 / 3 = 167. Alpha stays 0, so the pixel remains invisible, but filtering at a
                // sprite's edge no longer mixes in black.
                for (int k = 0; k < 3; ++k) next[i * 4 + std::size_t(k)] = std::uint8_t((sum[k] + count / 2) / count);
            }
        image.rgba = std::move(next);
    }
}

bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // The message is set only on failure; otherwise the caller's string is left alone.
    if (!out) error = fmt::format("cannot write {}", file.string());
    return bool(out);
}

}  // namespace

std::vector<Image> Render(const SpriteList& list) {
    std::vector<Image> images;
    for (const SpriteDef& def : list) {
        Canvas canvas(def.width, def.height);
        def.draw(canvas);
        images.push_back({def.width, def.height, canvas.Rgba8()});
    }
    return images;
}

// Returns false when even 2048 by 2048 is too small, and out is then untouched. images[i] must be
// the drawing of list[i], with the same size.
bool Pack(const SpriteList& list, const std::vector<Image>& images, int padding, Atlas& out) {
    assert(list.size() == images.size());
    std::vector<AtlasEntry> entries;
    for (const SpriteDef& def : list) entries.push_back({def.name, def.group, 0, 0, def.width, def.height});
    // Square or twice as wide, growing until everything fits.
    for (int side = 64; side <= kMaxSide; side *= 2)
        for (int width : {side, side * 2}) {
            // Sizes are tried as 64x64, 128x64, 128x128, 256x128 and so on, doubling the area each
            // time. At side 2048 the doubled width of 4096 is over the limit and is skipped.
            if (width > kMaxSide || !TryPack(width, side, padding, entries)) continue;
            // The zero fill matters: Bleed recognises the gaps by their being fully zero.
            out.image = {width, side, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(side) * 4, 0)};
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const Image& src = images[i];
                // Rows are copied one at a time because a row of the atlas is longer than a row of
                // the sprite.
                for (int y = 0; y < src.height; ++y)
                    std::copy_n(
                        &src.rgba[std::size_t(y) * std::size_t(src.width) * 4], std::size_t(src.width) * 4,
                        &out.image
                             .rgba[(std::size_t(entries[i].y + y) * std::size_t(width) + std::size_t(entries[i].x)) *
                                   4]);
            }
            // This runs after all the sprites are in place, with as many passes as there are
            // pixels of padding, so the colour fills the gap around each one.
            Bleed(out.image, padding);
            out.entries = std::move(entries);
            return true;
        }
    return false;
}

// Stops at the first failure with the reason in error; files written up to then stay in the
// folder. Old files are removed last, once the new set is complete.
bool Write(const Atlas& atlas, const std::filesystem::path& folder, const std::string& texturePath,
           std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot create {}: {}", folder.string(), ec.message());
        return false;
    }
    if (!WritePng(atlas.image, folder / "atlas.png")) {
        error = fmt::format("cannot write {}", (folder / "atlas.png").string());
        return false;
    }
    // Starting with the index has two effects: the clean-up keeps index.json, and a sprite called
    // "index" is rejected as a name used twice.
    std::set<std::string> written{"index.json"};
    std::string index = fmt::format("{{\n  \"texture\": \"{}\",\n  \"textureSize\": [{}, {}],\n  \"sprites\": [\n",
                                    texturePath, atlas.image.width, atlas.image.height);
    for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
        const AtlasEntry& e = atlas.entries[i];
        if (!PlainName(e.name) || !PlainName(e.group)) {
            error = fmt::format("sprite \"{}\" of group \"{}\": names are letters, digits and _", e.name, e.group);
            return false;
        }
        const std::string asset = fmt::format(
            "{{\"type\": \"Sprite\", \"fields\": {{\"texture\": \"{}\", \"textureSize\": [{}, {}], \"position\": [{}, "
            "{}], "
            "\"size\": [{}, {}], \"pivot\": [0.5, 0.5]}}}}\n",
            texturePath, atlas.image.width, atlas.image.height, e.x, e.y, e.width, e.height);
        if (!written.insert(e.name + ".json").second) {
            error = fmt::format("sprite name {} is used twice", e.name);
            return false;
        }
        if (!WriteText(folder / (e.name + ".json"), asset, error)) return false;
        // Each entry but the last gets a comma, as JSON allows none before the closing bracket.
        index += fmt::format("    {{\"name\": \"{}\", \"group\": \"{}\", \"size\": [{}, {}]}}{}\n", e.name, e.group,
                             e.width, e.height, i + 1 < atlas.entries.size() ? "," : "");
    }
    index += "  ]\n}\n";
    if (!WriteText(folder / "index.json", index, error)) return false;
    // Sprites renamed or dropped since the last run would otherwise linger as assets.
    std::vector<std::filesystem::path> stale;
    // Only .json files are candidates, so atlas.png stays. They are collected first and removed
    // afterwards, so the folder does not change while it is being iterated.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json" && !written.contains(entry.path().filename().string()))
            stale.push_back(entry.path());
    for (const auto& file : stale)
        if (!std::filesystem::remove(file, ec)) {
            error = fmt::format("cannot remove the stale {}: {}", file.string(), ec.message());
            return false;
        }
    return true;
}

// Draws src over dst with its top left corner at x, y. The position may be negative or run past
// the edge, since pixels outside dst are skipped.
void Over(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            const std::uint8_t* s = &src.rgba[(std::size_t(sy) * std::size_t(src.width) + std::size_t(sx)) * 4];
            std::uint8_t* d = &dst.rgba[(std::size_t(dy) * std::size_t(dst.width) + std::size_t(dx)) * 4];
            const float a = float(s[3]) / 255.0f, da = float(d[3]) / 255.0f;
            // Colours are stored without alpha multiplied in, so the weighted sum is divided by
            // the combined alpha, and a fully clear result becomes 0 to avoid dividing by zero.
            // White with alpha 128 over opaque black gives a combined alpha of 1 and a colour of
            // 128.
            const float oa = a + da * (1.0f - a);
            for (int k = 0; k < 3; ++k)
                d[k] = oa > 0.0f ? std::uint8_t(std::clamp(
                                       (float(s[k]) * a + float(d[k]) * da * (1.0f - a)) / oa + 0.5f, 0.0f, 255.0f))
                                 : 0;
            d[3] = std::uint8_t(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
        }
}

Image Resized(const Image& src, int width, int height) {
    Image out{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    // The arguments 4 and 3 mean four channels with alpha in the last. The resizer then weights
    // colour by alpha, so clear pixels do not tint the edges.
    stbir_resize_uint8_generic(src.rgba.data(), src.width, src.height, src.width * 4, out.rgba.data(), width, height,
                               width * 4, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return out;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
    // The last argument is the row length in bytes, with no gap between rows. The library returns
    // 0 on failure.
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace sprites
