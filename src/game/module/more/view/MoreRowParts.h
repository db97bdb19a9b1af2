#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "runtime/text/TextField.h"

namespace engine {
class JTextField;
}

namespace rt {
class DisplayObject;
}

namespace game {

class TitleYellow;

// What the rows of the "more" menu's lists share: their texts, the yellow
// band of the odd rows (with the dark words that read on it) and the clear
// ground that takes a row's tap.
class MoreRowParts {
public:
    static constexpr uint32_t LIGHT = 0xFEE9BC;
    static constexpr uint32_t DARK = 0x49200C;

    // An untouchable one-line text.
    static std::shared_ptr<engine::JTextField> text(double width, double height, double fontSize,
                                                    uint32_t colour = LIGHT,
                                                    rt::HAlign align = rt::HAlign::Left);
    // The band behind an odd row, without lines; it takes no touches.
    static std::shared_ptr<TitleYellow> band(double width, double height);
    // A clear ground over the whole row.
    static std::shared_ptr<rt::DisplayObject> touchArea(double width, double height);
    // Light words on the plain rows, dark ones on the band.
    static void colourFor(bool onBand, std::initializer_list<engine::JTextField*> texts);
};

}  // namespace game
