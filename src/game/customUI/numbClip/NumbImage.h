#pragma once

#include <string>

#include "runtime/display/Image.h"

namespace game {

// One glyph of a drawn number: the UI pack's picture `resouce`, remembering
// the character it draws. A picture the pack lacks throws.
class NumbImage : public rt::Image {
public:
    NumbImage(const std::string& numb, const std::string& resouce);

    std::string numb;
};

}  // namespace game
