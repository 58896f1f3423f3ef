// The committed sprite atlas: every sprite of content/sprites/index.json loads
// as a Sprite asset whose rectangle lies inside the atlas image, no two
// rectangles overlap, and the names the game's screens look up exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "support/TestRuntime.h"

namespace {

// A sprite's area in the atlas, in whole pixels. The right and bottom edges are exclusive, and the
// name is there for failure messages.
struct PixelRect {
    std::string name;
    int x, y, width, height;
};

// The cast drops any fraction, so 31.9 becomes 31; whole pixel values pass through unchanged.
std::pair<int, int> Pixels(engine::Vec2 v) { return {int(v.x), int(v.y)}; }

// The strict comparisons let neighbours share an edge: with one rectangle at x 0 and width 16 and
// the next at x 16, 16 < 16 is false, so they do not overlap.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Width and height from a PNG's header chunk, or nothing when it is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    // Binary mode keeps line-end translation from changing the bytes on some platforms.
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    // A missing file or one shorter than 24 bytes fails here, before any byte is looked at.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell PNG. The header chunk
    // follows: 4 bytes of length, the type at 12, the width at 16 and the height at 20.
    if (std::string(reinterpret_cast<char*>(h + 1), 3) != "PNG" ||
        std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return std::nullopt;
    const auto word = [&](int at) {
        // PNG stores numbers with the highest byte first, so the bytes 0, 0, 4, 0 give 4 << 8 =
        // 1024 on any machine.
        return int(h[at]) << 24 | int(h[at + 1]) << 16 | int(h[at + 2]) << 8 | int(h[at + 3]);
    };
    return std::pair{word(16), word(20)};
}

// Gives each test a runtime that knows the UI types and reads the content from the source tree.
class SpriteAtlasTest : public ::testing::Test {
public:
    SpriteAtlasTest() : t(engine::RegisterUiTypes, VENDREL_SOURCE_CONTENT_DIR) {}

    // Returns null after recording a failure that carries the loader's message. The failure is not
    // fatal, so callers that use the sprite must check for null themselves.
    engine::Sprite* Load(const std::string& name) {
        std::string error;
        auto* sprite = t.runtime.GetContent().AssetAs<engine::Sprite>("sprites/" + name + ".json", &error);
        EXPECT_NE(sprite, nullptr) << name << ": " << error;
        return sprite;
    }

    testing_support::TestRuntime t;
};

// Collects the rectangles while checking each sprite, then compares them in pairs, and last looks
// for sprite files that the index leaves out.
TEST_F(SpriteAtlasTest, EveryIndexedSpriteLoadsInsideTheAtlasWithoutOverlap) {
    nlohmann::json index;
    const engine::LoadResult parsed = t.runtime.GetContent().ParseFile("sprites/index.json", index);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::string texture = index.at("texture");
    const auto atlas = PngSize(t.runtime.GetContent().Root() / texture);
    // Fatal, because the size is unpacked next and the later checks depend on it.
    ASSERT_TRUE(atlas) << texture << " is not a PNG";
    const auto [width, height] = *atlas;
    // A power of two shares no bits with the number below it: 1024 & 1023 is 0, while 1000 & 999
    // is 992.
    EXPECT_EQ(width & (width - 1), 0) << "atlas width " << width;
    EXPECT_EQ(height & (height - 1), 0) << "atlas height " << height;
    EXPECT_LE(std::max(width, height), 2048);

    std::vector<PixelRect> rects;
    std::set<std::string> names;
    for (const auto& entry : index.at("sprites")) {
        const std::string name = entry.at("name");
        // The second member of the result is false when the name was already in the set.
        EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
        const engine::Sprite* sprite = Load(name);
        // Load has already reported the failure; going on lets one run show all the broken
        // sprites.
        if (!sprite) continue;
        EXPECT_EQ(sprite->Texture(), texture) << name;
        // The sprite keeps its own record of the atlas size, which would go stale if the image
        // were resized without rewriting the sprite files.
        EXPECT_EQ(Pixels(sprite->TextureSize()), std::pair(width, height)) << name;
        EXPECT_EQ(Pixels(sprite->PixelSize()),
                  std::pair(entry.at("size")[0].get<int>(), entry.at("size")[1].get<int>()))
            << name;
        const auto [x, y] = Pixels(sprite->Position());
        const auto [w, h] = Pixels(sprite->PixelSize());
        const PixelRect r{name, x, y, w, h};
        // Touching the far edge is allowed: in an atlas 2048 wide, x 2016 with width 32 ends
        // exactly at 2048.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= width &&
                    r.y + r.height <= height)
            << name << " at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
        rects.push_back(r);
    }
    // Starting j after i tests each pair once and never a sprite against itself.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << rects[i].name << " overlaps " << rects[j].name;

    // A sprite file the index does not list would be an asset nobody documents.
    for (const auto& file : std::filesystem::directory_iterator(t.runtime.GetContent().Root() / "sprites")) {
        // Skips the index itself and files that are not JSON, such as the image.
        if (file.path().extension() != ".json" || file.path().stem() == "index") continue;
        EXPECT_TRUE(names.contains(file.path().stem().string())) << file.path().filename() << " is not in the index";
    }
}

TEST_F(SpriteAtlasTest, TheScreensFindTheirPictures) {
    // Item icons carry the inventory types' names; the rest are looked up by the HUD and menus.
    const char* const kNames[] = {"Knife",
                                  "Bat",
                                  "Revolver",
                                  "Pistol",
                                  "Pistol2",
                                  "Pistol3",
                                  "Pulser",
                                  "Thumper",
                                  "Shotgun2",
                                  "SMG",
                                  "PDR",
                                  "SCrifle",
                                  "SMG3",
                                  "M64C",
                                  "Slugger",
                                  "Shotgun",
                                  "Blaster",
                                  "HMG",
                                  "MiniGun",
                                  "AMRifle",
                                  "Sniper",
                                  "QK",
                                  "CQ16",
                                  "Carbine",
                                  "RPG",
                                  "ChainSaw",
                                  "Grenade",
                                  "Health",
                                  "Cash",
                                  "Shield",
                                  "GroupPistol",
                                  "GroupShotgun",
                                  "GroupRifle",
                                  "GroupSniper",
                                  "GameMode",
                                  "Statistics",
                                  "AutoFireOn",
                                  "AutoFireOff",
                                  "ButtonFire",
                                  "Crosshair",
                                  "JoystickBackground",
                                  "JoystickHandle",
                                  "HealthBarFrame",
                                  "HealthBarFill",
                                  "SoundOn",
                                  "SoundOff",
                                  "Flag00",
                                  "Flag11"};
    // The result is dropped because the check sits inside Load, so each missing picture is
    // reported by name.
    for (const char* name : kNames) Load(name);
}

}  // namespace
