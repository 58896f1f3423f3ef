// Draws the game's sprites and packs them into content/sprites/: the atlas
// image, one Sprite asset per sprite and an index for content authors.
//   sprite_gen --content <content folder> [--sheet <review.png>]
// The output is committed; run this after changing a drawing.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "Atlas.h"
#include "ContactSheet.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's sprites into an atlas with its Sprite assets"};
    std::string content, sheet;
    app.add_option("--content", content, "the content folder; sprites go to its sprites/ folder")->required();
    app.add_option("--sheet", sheet, "also write a labelled review image of every sprite here");
    CLI11_PARSE(app, argc, argv);

    const sprites::SpriteList list = sprites::AllSprites();
    const std::vector<sprites::Image> images = sprites::Render(list);
    sprites::Atlas atlas;
    if (!sprites::Pack(list, images, 2, atlas)) {
        std::fprintf(stderr, "sprite_gen: the sprites do not fit in a 2048 x 2048 atlas\n");
        return 1;
    }
    std::string error;
    if (!sprites::Write(atlas, std::filesystem::path(content) / "sprites", "sprites/atlas.png", error)) {
        std::fprintf(stderr, "sprite_gen: %s\n", error.c_str());
        return 1;
    }
    if (!sheet.empty() && !sprites::WritePng(sprites::ContactSheet(list, images), sheet)) {
        std::fprintf(stderr, "sprite_gen: cannot write %s\n", sheet.c_str());
        return 1;
    }
    std::printf("sprite_gen: %zu sprites in a %d x %d atlas\n", list.size(), atlas.image.width, atlas.image.height);
    return 0;
}
