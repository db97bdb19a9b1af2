/*
 * Draws the background from three scale-9 pictures. `initilize` makes the top and bottom pieces
 * that the setters and `layStrip` use without a null check, so it must run before them. A new
 * height lays the strip again, while a new width just stretches the pieces.
 */
#include "game/customUI/alert/JAlertBg.h"

#include <cmath>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

JAlertBg::JAlertBg(double width, double height) : engine::ViewBaseSkin(width, height) {
    _viewRect.fitWidth(width);
    _viewRect.fitHeight(height);
}

JAlertBg::~JAlertBg() = default;

void JAlertBg::initilize() {
    _top = engine::SkinAssets::s9(TOP, _viewWidth);
    addChild(_top);
    _bot = engine::SkinAssets::s9(BOTTOM, _viewWidth);
    _bot->setY(_viewHeight - _bot->height());
    addChild(_bot);
    layStrip();
}

// With a top 40 high, middle pieces 21 high and the bottom piece at 140, the strip starts at 39
// and steps by 20; 101 / 20 rounds up to 6 pieces.
void JAlertBg::layStrip() {
    for (const auto& mid : _mids) mid->removeFromParent(true);
    _mids.clear();
    double bottomY = _bot->y();
    _posY = _top->height() - 1;
    auto first = engine::SkinAssets::s9(MID, _viewWidth);
    _midHeight = first->height() - 1;
    _midTotleHeight = bottomY < _posY ? 0 : bottomY - _posY;
    // A middle piece of 1 px or less would never cover the strip.
    size_t count = _midHeight > 0 ? static_cast<size_t>(std::ceil(_midTotleHeight / _midHeight)) : 0;
    for (size_t i = 0; i < count; ++i) {
        auto mid = i == 0 ? first : engine::SkinAssets::s9(MID, _viewWidth);
        mid->setY(_posY + _midHeight * static_cast<double>(i));
        addChild(mid);
        _mids.push_back(std::move(mid));
    }
    // Keeps the last piece from showing below the bottom one. In that example the strip would end
    // at 159; if the bottom is 30 high the limit is 155, so the last piece moves up to 135.
    if (count > 0 && _posY + _midHeight * static_cast<double>(count) > bottomY + _bot->height() / 2)
        _mids.back()->setY(bottomY + _bot->height() / 2 - _midHeight);
    // Never became a child, so nothing else would dispose it.
    if (count == 0) first->dispose();
    addChild(_bot);  // over the strip
}

void JAlertBg::setWidth(double value) {
    _viewWidth = value;
    _viewRect.fitWidth(value);
    _top->setWidth(value);
    _bot->setWidth(value);
    for (const auto& mid : _mids) mid->setWidth(value);
}

void JAlertBg::setHeight(double value) {
    // An unchanged height skips rebuilding the strip.
    if (value == _viewHeight) return;
    _viewHeight = value;
    _viewRect.fitHeight(value);
    _bot->setY(value - _bot->height());
    layStrip();
}

// The flag is the visibility itself: true shows the top piece. A hidden top still counts in the
// strip's start.
void JAlertBg::hideTop(bool visible) {
    _top->setVisible(visible);
}

void JAlertBg::dispose() {
    if (isDisposed()) return;
    _mids.clear();
    _top.reset();
    _bot.reset();
    engine::ViewBaseSkin::dispose();  // the pieces are its children
}

}  // namespace game
