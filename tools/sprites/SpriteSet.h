#pragma once
// Every sprite the game ships: a name (the asset file's stem), a group for the
// index, a pixel size and the code that draws it.
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace sprites {

struct SpriteDef {
    std::string name;
    std::string group;
    int width = 0, height = 0;
    std::function<void(Canvas&)> draw;
};
using SpriteList = std::vector<SpriteDef>;

void AddWeapons(SpriteList& out);    // one icon per weapon type, the HUD's weapon group icons
void AddItems(SpriteList& out);      // consumables, resources and upgrade icons
void AddHud(SpriteList& out);        // buttons and markers of the gameplay display
void AddInterface(SpriteList& out);  // menu frames and icons
void AddFlags(SpriteList& out);      // profile flags

// All of the above, in a fixed order.
SpriteList AllSprites();

}  // namespace sprites
