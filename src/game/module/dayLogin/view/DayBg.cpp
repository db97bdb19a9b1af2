/*
 * Assembles the window frame from three skin images, stacking them into one half and placing a
 * mirrored second half beside it. If a piece is lacking, the frame stays empty.
 */
#include "game/module/dayLogin/view/DayBg.h"

#include <cmath>
#include <memory>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// One half; null when the pack lacks a piece.
std::shared_ptr<rt::Sprite> half(double height) {
    auto top = engine::SkinAssets::image("img_dayLoginUp");
    auto bottom = engine::SkinAssets::image("img_dayLoginDown");
    auto probe = engine::SkinAssets::image("img_dayLoginMid");
    if (!top || !bottom || !probe || probe->height() <= 0) return nullptr;
    auto side = std::make_shared<rt::Sprite>();
    side->addChild(top);
    const double between = height - top->height() - bottom->height();
    // Rounded up, so the last copy may run under the bottom piece: a gap of 250 with pieces 100
    // high takes 3 copies.
    const int copies = between > 0 ? int(std::ceil(between / probe->height())) : 0;
    double y = top->height();
    for (int i = 0; i < copies; ++i) {
        auto middle = i == 0 ? probe : engine::SkinAssets::image("img_dayLoginMid");
        middle->setY(y - 1);
        side->addChild(middle);
        y += middle->height() - 1;
    }
    bottom->setY(height - bottom->height());
    side->addChild(bottom);
    return side;
}

}  // namespace

DayBg::DayBg(double height) {
    auto left = half(height);
    auto right = half(height);
    if (!left || !right) return;
    setTouchable(false);
    addChild(left);
    right->setScaleX(-1);
    // Mirroring makes the half extend leftwards from its x, so at twice the width it fills the
    // span from one width to two.
    right->setX(2 * left->width());
    addChild(right);
}

}  // namespace game
