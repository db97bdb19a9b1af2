/*
 * Builds the whole strip once in its constructor, adding the edges after the middle so that they
 * cover its ends.
 */
#include "game/module/activitys/view/CurtainsPage.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

CurtainsPage::CurtainsPage(double width) {
    auto left = engine::SkinAssets::image("img_activityParoketEdge");
    auto right = engine::SkinAssets::image("img_activityParoketEdge");
    const double edge = left->width();
    if (width >= 2 * edge) {
        auto middle = engine::SkinAssets::image("img_activityParoketMiddle");
        middle->setX(edge - OVERLAP);
        // With a width of 300 and edges of 50, the middle runs from 46 to 254, 4 under each edge.
        middle->setWidth(width - 2 * edge + 2 * OVERLAP);
        addChild(middle);
    }
    addChild(left);
    right->setScaleX(-1);
    right->setX(width);
    addChild(right);
    setTouchable(false);
}

}  // namespace game
