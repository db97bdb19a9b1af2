/*
 * Builds the strip once in the constructor; with edges 40 wide, a width of 100 leaves a middle 20
 * wide at x 40.
 */
#include "game/customUI/others/CurtainsPage.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

CurtainsPage::CurtainsPage(double width) {
    auto left = engine::SkinAssets::image(EDGE);
    auto right = engine::SkinAssets::image(EDGE);
    const double edge = left->width();
    if (width < 2 * edge) {
        left->setWidth(width / 2);
        right->setWidth(width / 2);
    } else {
        _middle = engine::SkinAssets::image(MIDDLE);
        _middle->setX(edge);
        _middle->setWidth(width - 2 * edge);
        addChild(_middle);
    }
    addChild(left);
    // Negating the current scale keeps its size, and the flipped piece then extends leftwards from
    // `width`.
    right->setScaleX(-right->scaleX());
    right->setX(width);
    addChild(right);
}

}  // namespace game
