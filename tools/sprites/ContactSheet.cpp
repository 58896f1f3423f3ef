/*
 * Lays the sprites out in a grid of fixed-size cells, each with a name and size label above a dark
 * and a light panel. Every panel shows the same two copies, a large one and a small one, scaled
 * once per sprite and blended on. The image list must run parallel to the sprite list, since both
 * are read with one index.
 */
#include "ContactSheet.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace sprites {

namespace {

constexpr int kColumns = 6;
constexpr int kPanel = 140;  // each background square
constexpr int kLarge = 112, kSmall = 36;
constexpr int kLabel = 18;
constexpr int kCellWidth = kPanel * 2 + 12, kCellHeight = kPanel + kLabel + 8;

// Overwrites pixels, alpha included, without blending. The end coordinates are exclusive, and
// parts outside the image are clipped, so a long label cannot write past the buffer.
void FillRect(Image& image, int x0, int y0, int x1, int y1, const std::uint8_t (&c)[4]) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x)
            std::copy_n(c, 4, &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4]);
}

// Text from the library's segment font, twice its size when that fits `room`.
void Label(Image& image, int x, int y, const std::string& text, int room) {
    // The library takes a mutable char pointer, hence the copy.
    std::string copy = text;
    const int scale = stb_easy_font_width(copy.data()) * 2 <= room ? 2 : 1;
    std::vector<char> buffer(text.size() * 300 + 64);
    const int quads = stb_easy_font_print(0.0f, 0.0f, copy.data(), nullptr, buffer.data(), int(buffer.size()));
    const std::uint8_t white[4] = {255, 255, 255, 255};
    for (int q = 0; q < quads; ++q) {
        float v[16];  // four vertices of x, y, z and a colour word
        std::memcpy(v, buffer.data() + std::size_t(q) * sizeof v, sizeof v);
        const auto at = [scale](float f) { return int(std::lround(f * float(scale))); };
        // Each vertex fills four floats, so v[0], v[1] is the first corner of the quad and v[8],
        // v[9] the opposite one.
        FillRect(image, x + at(v[0]), y + at(v[1]), x + at(v[8]), y + at(v[9]), white);
    }
}

// The sprite no larger than `box` on a side, keeping its shape.
Image Fitted(const Image& src, int box) {
    // Capped at 1, so small sprites are never enlarged. A 128 x 80 flag in a box of 112 gets 0.875
    // and becomes 112 x 70.
    const float s = std::min(1.0f, float(box) / float(std::max(src.width, src.height)));
    if (s >= 1.0f) return src;
    return Resized(src, std::max(1, int(std::lround(float(src.width) * s))),
                   std::max(1, int(std::lround(float(src.height) * s))));
}

}  // namespace

Image ContactSheet(const SpriteList& list, const std::vector<Image>& images) {
    // Rounds up: 12 sprites need 2 rows, 13 need 3.
    const int rows = (int(list.size()) + kColumns - 1) / kColumns;
    Image sheet{kColumns * kCellWidth, rows * kCellHeight,
                std::vector<std::uint8_t>(std::size_t(kColumns * kCellWidth) * std::size_t(rows * kCellHeight) * 4, 0)};
    const std::uint8_t back[4] = {70, 74, 80, 255}, dark[4] = {32, 36, 42, 255}, light[4] = {236, 238, 240, 255};
    FillRect(sheet, 0, 0, sheet.width, sheet.height, back);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int cx = int(i) % kColumns * kCellWidth + 4, cy = int(i) / kColumns * kCellHeight + 4;
        Label(sheet, cx, cy,
              list[i].name + "  " + std::to_string(images[i].width) + "x" + std::to_string(images[i].height),
              kCellWidth - 8);
        const Image large = Fitted(images[i], kLarge), small = Fitted(images[i], kSmall);
        for (int side = 0; side < 2; ++side) {
            const int px = cx + side * (kPanel + 4), py = cy + kLabel;
            FillRect(sheet, px, py, px + kPanel, py + kPanel, side == 0 ? dark : light);
            // The large copy is centred across the panel and sits near its top; the small one goes
            // in the bottom right corner and is drawn second, so it wins where they overlap.
            Over(sheet, large, px + (kPanel - large.width) / 2, py + 2 + (kLarge - large.height) / 2);
            Over(sheet, small, px + kPanel - small.width - 2, py + kPanel - small.height - 2);
        }
    }
    return sheet;
}

}  // namespace sprites
