/*
 * Works out the background's place and the header's and page's measures from the content area's
 * size, adds the background and returns the rest for the caller to lay out with.
 */
#include "game/customUI/others/RaisedFrame.h"

#include <algorithm>
#include <cstdint>

#include "game/customUI/others/ExplainBg.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

namespace {

constexpr double INSET = 20;
constexpr double RISE = 25;
constexpr double PAGE_GAP = 10;

}  // namespace

RaisedFrame RaisedFrame::add(rt::DisplayObjectContainer& container, double width, double height,
                             double headerHeight) {
    RaisedFrame frame;
    // An area of 600 x 400 gives 560 x 425 from y = -25, so the bottom stays at 400. The lower
    // bound keeps a narrow width from turning negative before the unsigned cast.
    frame.bg =
        std::make_shared<ExplainBg>(uint32_t(std::max(1.0, width - 2 * INSET)), uint32_t(height + RISE));
    frame.bg->setIsRectBo(true);
    frame.bg->setX(INSET);
    frame.bg->setY(-RISE);
    container.addChild(frame.bg);
    frame.x = 2 * INSET;
    frame.width = std::max(1.0, width - 4 * INSET);
    frame.pageY = headerHeight + PAGE_GAP;
    // With a height of 400 and a header of 60, the page starts at 70 and is 320 high, ending 10
    // above the bottom.
    frame.pageHeight = std::max(1.0, height - headerHeight - 2 * PAGE_GAP);
    return frame;
}

}  // namespace game
