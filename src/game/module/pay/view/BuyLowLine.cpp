/*
 * Builds the footer from repeated edge pictures and one stretched middle, the measured widths of
 * the two columns deciding where the middle goes.
 */
#include "game/module/pay/view/BuyLowLine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// A column of edge pictures h high; the mirrored one is set against `right`.
double addColumn(rt::Sprite& parent, double height, bool mirrored, double right) {
    double width = 0;
    const double step = engine::SkinAssets::image(BuyLowLine::EDGE)->height();
    // An edge no taller than the overlap would not advance down the column, so a single copy is
    // placed.
    const int copies = step > BuyLowLine::OVERLAP ? int(std::floor(height / step)) + 1 : 1;
    for (int i = 0; i < copies; ++i) {
        auto edge = engine::SkinAssets::image(BuyLowLine::EDGE);
        width = edge->width();
        edge->setY(i * (step - BuyLowLine::OVERLAP));
        if (mirrored) {
            edge->setScaleX(-edge->scaleX());
            edge->setX(right);
        }
        parent.addChild(edge);
    }
    return width;
}

}  // namespace

BuyLowLine::BuyLowLine(double width, double height) {
    // Added first, so that both columns are drawn over its ends.
    auto middle = engine::SkinAssets::image(MIDDLE);
    addChild(middle);
    const double left = addColumn(*this, height, false, 0);
    const double right = addColumn(*this, height, true, width);
    middle->setX(left - TUCK);
    // With columns 30 wide and a width of 600, the middle runs from 20 to 580.
    middle->setWidth(std::max(1.0, width - left - right + 2 * TUCK));
    middle->setHeight(std::max(1.0, height));
}

}  // namespace game
