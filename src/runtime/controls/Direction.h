#pragma once

namespace rt {

// The axis along which a control runs (a slider, a scroll bar, a page indicator).
enum class Direction { HORIZONTAL, VERTICAL };

}  // namespace rt
