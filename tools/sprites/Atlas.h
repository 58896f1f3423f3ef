#pragma once
// Packs drawn sprites into one image and writes it with the Sprite asset files
// that name their rectangles.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SpriteSet.h"

namespace sprites {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

struct AtlasEntry {
    std::string name, group;
    int x = 0, y = 0, width = 0, height = 0;
};

struct Atlas {
    Image image;
    std::vector<AtlasEntry> entries;  // in the order of the sprite list
};

// Every sprite drawn, in list order.
std::vector<Image> Render(const SpriteList& list);

// Places every image with `padding` clear pixels around it, in the smallest
// power-of-two image up to 2048 x 2048 that holds them; false when none does.
// Clear pixels take the colour of their neighbours so filtering at the edges
// blends towards the sprite's own colour, never towards black.
[[nodiscard]] bool Pack(const SpriteList& list, const std::vector<Image>& images, int padding, Atlas& out);

// Writes <folder>/atlas.png, <folder>/<name>.json for each sprite and
// <folder>/index.json, and removes other .json files left there by earlier
// runs. `texturePath` is the atlas as the content folder names it.
[[nodiscard]] bool Write(const Atlas& atlas, const std::filesystem::path& folder, const std::string& texturePath,
                         std::string& error);

// Straight-alpha over, for review images.
void Over(Image& dst, const Image& src, int x, int y);
// Resized copy (alpha-weighted), for review images.
Image Resized(const Image& src, int width, int height);
[[nodiscard]] bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace sprites
