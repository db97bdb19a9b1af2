#pragma once

#include <string>

#include "game/customUI/numbClip/NumbImage.h"

namespace game {

// One glyph of the money set: the picture of the character `numb` in that
// set. A character the set has no picture for, or a picture the pack lacks,
// throws.
class NumbMoneyImage : public NumbImage {
public:
    explicit NumbMoneyImage(const std::string& numb);
};

}  // namespace game
