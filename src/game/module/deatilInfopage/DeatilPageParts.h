#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace rt {
class DisplayObjectContainer;
}

namespace game {

// The pieces the detail pages are laid out from.
class DeatilPageParts {
public:
    static constexpr double HEADING_HEIGHT = 32;
    static constexpr double HEADING_SIZE = 18;
    static constexpr double GAP = 5;

    // A table of level entries at its full height (the page scrolls, the list
    // does not), rows made 30 at a time; `level` is marked in four-part tables.
    static std::shared_ptr<engine::JOpenList> table(double width, uint32_t level,
                                                    std::vector<BuildDetailLogic::Entry> entries,
                                                    uint32_t parts, bool centred);
    // A column heading at (x, y).
    static std::shared_ptr<engine::JTextField> heading(rt::DisplayObjectContainer& page,
                                                       const std::string& text, double x, double width,
                                                       double y, bool centred);
    // A vertical rule from `top` to `bottom`; nothing when empty.
    static void rule(rt::DisplayObjectContainer& page, double x, double top, double bottom);
};

}  // namespace game
