/*
 * Runs the five group builders in turn on one shared list.
 */
#include "SpriteSet.h"

namespace sprites {

SpriteList AllSprites() {
    SpriteList list;
    AddWeapons(list);
    AddItems(list);
    AddHud(list);
    AddInterface(list);
    AddFlags(list);
    return list;
}

}  // namespace sprites
