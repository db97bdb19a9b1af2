/*
 * Makes the framed background, adds it to the caller's container and hands it back for the caller
 * to align its content with.
 */
#include "game/module/more/view/explain/ExplainFrame.h"

#include <algorithm>

#include "game/customUI/others/ExplainBg.h"
#include "runtime/display/Sprite.h"

namespace game {

std::shared_ptr<ExplainBg> ExplainFrame::place(rt::Sprite& container, double contentWidth,
                                               double contentHeight, bool innerFrame) {
    // The lower bound keeps a narrow view from giving a negative width to the unsigned cast.
    // Content 400 high gives a frame of 425, from -25 down to 400.
    auto bg = std::make_shared<ExplainBg>(uint32_t(std::max(1.0, contentWidth - 2 * INSET)),
                                          uint32_t(contentHeight + RISE));
    bg->setIsRectBo(innerFrame);
    bg->setX(INSET);
    bg->setY(-RISE);
    container.addChild(bg);
    return bg;
}

}  // namespace game
