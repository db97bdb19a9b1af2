#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Sprite;
}

namespace game {

// One attribute of a piece or a gem as the equipment screens list it: the
// effect's name on the left and its value on the right over `width`, in a
// font a little larger than the line's default.
std::shared_ptr<rt::Sprite> attributeEntry(double width, double height, uint32_t effectType,
                                           const std::string& value);

}  // namespace game
