/*
 * Swaps the picture that marks a sign-in state, always removing the old one before it looks for a
 * new one.
 */
#include "game/module/dayLogin/view/DayStateMark.h"

#include "engine/display/SkinAssets.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "runtime/display/Image.h"

namespace game {

void showStateMark(rt::DisplayObjectContainer& parent, rt::DisplayObjectPtr& mark, uint32_t state,
                   double width, double height) {
    if (mark) mark->removeFromParent(true);
    mark.reset();
    const char* skin = state == DayLoginData::RECEIVE_STATE       ? "img_dayLoginCanReceive"
                       : state == DayLoginData::HAS_RECEIVE_STATE ? "img_dayLoginHasReceive"
                                                                  : nullptr;
    // A state without a picture ends here with the old mark already gone and `mark` null.
    if (!skin) return;
    auto image = engine::SkinAssets::image(skin);
    // A missing skin also leaves the parent unmarked.
    if (!image) return;
    image->setX((width - image->width()) / 2);
    image->setY((height - image->height()) / 2);
    image->setTouchable(false);
    parent.addChild(image);
    mark = image;
}

}  // namespace game
