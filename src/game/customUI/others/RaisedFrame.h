#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class ExplainBg;

// The framed block a panel of one header row and one page stands on: the
// background with its inner frame, inset from the content area's sides and
// raised a little above its top, so that the frame also shows round the
// header. The header goes at the block's top left, the page under it.
struct RaisedFrame {
    std::shared_ptr<ExplainBg> bg;
    double x = 0;      // the header's and the page's left edge
    double width = 1;  // their width
    double pageY = 0;
    double pageHeight = 1;

    // Adds the background behind a content area `width` × `height` of
    // `container`, for a header `headerHeight` high.
    static RaisedFrame add(rt::DisplayObjectContainer& container, double width, double height,
                           double headerHeight);
};

}  // namespace game
