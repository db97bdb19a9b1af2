#pragma once

namespace rt {

// Whether a scroll container scrolls along an axis: AUTO when its content is
// larger than the view, ON always (a short content can still be pulled), OFF never.
enum class ScrollPolicy { AUTO, ON, OFF };

// How a scroll container shows its scroll bars: FLOAT over the content while
// it scrolls, or NONE.
enum class ScrollBarDisplayMode { FLOAT, NONE };

}  // namespace rt
