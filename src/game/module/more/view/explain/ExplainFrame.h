#pragma once

#include <memory>

namespace rt {
class Sprite;
}

namespace game {

class ExplainBg;

// The framed background of the help panels: 40 narrower than the content
// area and 25 higher, from 25 above its top, with or without the inner frame.
class ExplainFrame {
public:
    static constexpr double INSET = 20;
    static constexpr double RISE = 25;

    static std::shared_ptr<ExplainBg> place(rt::Sprite& container, double contentWidth, double contentHeight,
                                            bool innerFrame);
};

}  // namespace game
