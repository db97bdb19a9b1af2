/*
 * Resolves the character to its picture name while the base arguments are evaluated, so an unknown
 * character throws before any picture is looked up.
 */
#include "game/customUI/numbClip/NumbMoneyImage.h"

#include <stdexcept>

#include "game/customUI/numbClip/NumbTools.h"

namespace game {

namespace {

std::string pictureOf(const std::string& numb) {
    std::string picture = NumbTools::getResouceMoneyByNumb(numb);
    if (picture.empty()) throw std::invalid_argument("No money glyph for '" + numb + "'");
    return picture;
}

}  // namespace

NumbMoneyImage::NumbMoneyImage(const std::string& numb) : NumbImage(numb, pictureOf(numb)) {}

}  // namespace game
