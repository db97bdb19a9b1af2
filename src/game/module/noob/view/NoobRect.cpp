/*
 * Darkens the stage around one frame with shapes that are made once in the constructor and redrawn
 * in place. Both public draws go through drawBands, which records the hole, redraws the bands and
 * attaches those that are off; drawDiamond then fills the frame's corners, while drawRect takes
 * off corners left by an earlier diamond. clearShapes only detaches, so the next draw reuses the
 * same objects.
 */
#include "game/module/noob/view/NoobRect.h"

#include <algorithm>
#include <cmath>

#include "game/customUI/others/CustomShape.h"
#include "runtime/display/Shape.h"

namespace game {

namespace {

constexpr uint32_t BLACK = 0x000000;

// NaN and infinities give 0 and negatives are cut to 0: -3.2 becomes 0, 2.5 becomes 3. A band
// whose width or height comes out 0 is left empty by drawBands.
double whole(double value) {
    return std::isfinite(value) ? std::max(0.0, std::round(value)) : 0;
}

}  // namespace

NoobRect::NoobRect(double stageWidth, double stageHeight) : engine::ViewBaseSkin(stageWidth, stageHeight) {
    for (auto& band : _bands) band = std::make_shared<rt::Shape>();
    for (auto& corner : _corners) corner = std::make_shared<CustomShape>();
}

void NoobRect::drawRect(const rt::Rectangle& frame) {
    drawBands(frame);
    for (auto& corner : _corners) corner->removeFromParent();
}

// The bands meet like a pinwheel, so no two overlap and no spot is darkened twice. On a 600 by 400
// stage, a frame at 100, 50 of 200 by 100 gives 500x50 above, 300x350 right, 300x250 below and
// 100x150 left.
void NoobRect::drawBands(const rt::Rectangle& r) {
    _hole = r;
    const double w = _viewWidth, h = _viewHeight;
    const double right = r.x + r.width, bottom = r.y + r.height;
    // Above, right, below, left: together the stage but for the frame.
    const rt::Rectangle parts[] = {{r.x, 0, w - r.x, r.y},
                                   {right, r.y, w - right, h - r.y},
                                   {0, bottom, right, h - bottom},
                                   {0, 0, r.x, bottom}};
    for (size_t i = 0; i < _bands.size(); ++i) {
        rt::Shape& band = *_bands[i];
        band.clear();
        const double bw = whole(parts[i].width), bh = whole(parts[i].height);
        if (bw > 0 && bh > 0) {
            band.beginFill(BLACK, BAND_ALPHA);
            band.drawRect(whole(parts[i].x), whole(parts[i].y), bw, bh);
            band.endFill();
        }
        if (band.parent() != this) addChild(_bands[i]);
    }
}

void NoobRect::drawDiamond(const rt::Rectangle& frame) {
    const rt::Rectangle r{std::round(frame.x), std::round(frame.y), std::round(frame.width),
                          std::round(frame.height)};
    // Bands and corners both start from the rounded frame, so their edges meet without a gap.
    drawBands(r);
    const double left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
    const double midX = r.x + r.width / 2, midY = r.y + r.height / 2;
    const rt::Point triangles[4][3] = {{{left, top}, {midX, top}, {left, midY}},
                                       {{midX, top}, {right, top}, {right, midY}},
                                       {{left, midY}, {left, bottom}, {midX, bottom}},
                                       {{right, midY}, {midX, bottom}, {right, bottom}}};
    for (size_t i = 0; i < _corners.size(); ++i) {
        CustomShape& corner = *_corners[i];
        const auto& t = triangles[i];
        corner.clear();
        corner.beginFill(BLACK, CORNER_ALPHA);
        corner.drawTriangle(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
        corner.endFill();
        // The shape is given the same three points as were drawn; change both together.
        corner.setPoints(t[0], t[1], t[2]);
        if (corner.parent() != this) addChild(_corners[i]);
    }
}

void NoobRect::clearShapes() {
    for (auto& band : _bands) band->removeFromParent();
    for (auto& corner : _corners) corner->removeFromParent();
}

}  // namespace game
