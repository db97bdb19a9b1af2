#pragma once

#include <memory>

namespace engine {
class JButton;
}
namespace rt {
class DisplayObjectContainer;
}

namespace game {

class TitleRed;

// The head of the map object frames: the bookmark button at the top left,
// hidden while another kingdom is on view, and the title ribbon centred so
// that it clears the bookmark button and the close button.
struct MapPopupHeader {
    static constexpr double PAD = 20;
    static constexpr double COLLECT_WIDTH = 80, COLLECT_HEIGHT = 50;
    static constexpr double RIBBON_GAP = 10;

    std::shared_ptr<engine::JButton> collectBtn;
    std::shared_ptr<TitleRed> title;

    // Adds both to the frame of that width.
    static MapPopupHeader build(rt::DisplayObjectContainer& frame, double width);
    // Two thirds of the frame, narrowed to keep clear of the bookmark button on either side.
    static double ribbonWidth(double width);
};

}  // namespace game
