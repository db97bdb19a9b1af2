#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Image;
}

namespace game {

// The colour grades of equipment and items, with their frame images and names.
class EquipColorType {
public:
    static constexpr uint32_t ITEMCOLOR_NONE = 0;
    static constexpr uint32_t ITEMCOLOR_GRAY = 1;
    static constexpr uint32_t ITEMCOLOR_WHITE = 2;
    static constexpr uint32_t ITEMCOLOR_GREEN = 3;
    static constexpr uint32_t ITEMCOLOR_BLUE = 4;
    static constexpr uint32_t ITEMCOLOR_VIOLET = 5;
    static constexpr uint32_t ITEMCOLOR_ORANGE = 6;

    // The pack element of the grade's frame; for grade 0 the empty-slot image
    // of the slot (11 to 17). "" when there is none.
    static std::string getEquipColorSkinName(uint32_t color, uint32_t slot);
    // A new frame image built from the UI asset packs; null when there is none.
    static std::shared_ptr<rt::Image> getEquipColorSkin(uint32_t color, uint32_t slot);
    // The grade's name from the names table; "" for 0 and outside 1 to 6.
    static std::string getEquipColor(uint32_t color);
};

}  // namespace game
