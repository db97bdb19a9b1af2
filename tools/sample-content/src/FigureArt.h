#pragma once

#include "ContentFiles.h"

namespace rt {
class Sprite;
}

namespace sample {

// Small recognisable figures for the pictures of troops, generals and heroes,
// drawn with the runtime's shapes into a picture of `width` x `height`
// (drawn on a square of the smaller side, centred). A figure recipe:
//   "kind"      infantry, archer, cavalry, chariot, barricade, fireTrap,
//               catapult (troops); bust (a portrait); body (a standing figure)
//   "color"     the main colour: a troop's tunic, a portrait's armour
//   "trim"      the second colour: shield, plume, cloth, flames
//   "skin"      the face (default #E8C8A0)
//   "helmet"    a person's head: crest, plume, band, hood, horns or crown
//   "beard"     a beard of that colour (absent: none)
// Colours are "#RRGGBB"; an unknown kind or helmet throws.
class FigureArt {
public:
    static void draw(rt::Sprite& root, const Json& figure, double width, double height);
};

}  // namespace sample
