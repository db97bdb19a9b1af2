/*
 * Keeps a stretched band and its two lines in step through one content rectangle: whatever changes
 * the rectangle must call `placeLines` afterwards. `initilize` creates the parts, so `setHeight2`
 * and `changeBg` may run only after it.
 */
#include "game/customUI/hint/HintBg.h"

#include <cmath>

#include "engine/display/Centering.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

HintBg::HintBg(double width, double height, int type) : engine::ViewBaseSkin(width, height), _type(type) {}

void HintBg::initilize() {
    setTouchable(false);
    _bg = engine::SkinAssets::s9(backgroundName(_type), _viewWidth, _viewHeight);
    addChild(_bg);
    _upLine = engine::SkinAssets::image("img_goldLine");
    _downLine = engine::SkinAssets::image("img_goldLine");
    addChild(_upLine);
    addChild(_downLine);
    _content =
        rt::Rectangle{CONTENT_X, CONTENT_Y, std::trunc(_viewWidth - 100), std::trunc(_viewHeight - 125)};
    placeLines();
}

void HintBg::placeLines() {
    for (const auto& line : {_upLine, _downLine}) line->setX(engine::halfShift(_viewWidth - line->width()));
    _upLine->setY(_content.y - 5);
    _downLine->setY(_content.y + _content.height);
}

void HintBg::setHeight2(double height) {
    _viewHeight = height;
    _bg->setHeight(height);
    // A height of 200 leaves 75 of content, which puts the lines at 55 and 135.
    _content.height = std::trunc(height - 125);
    placeLines();
}

void HintBg::changeBg(int type) {
    // Only a step between 0 and non-zero changes the picture; from 1 to 2 just the kind is stored.
    const bool changes = (type == 0) != (_type == 0);
    _type = type;
    if (!changes) return;
    // Takes its size from the old background, which a `setHeight2` may have changed since it was
    // made.
    auto next = engine::SkinAssets::s9(backgroundName(type), _bg->width(), _bg->height());
    _bg->removeFromParent(true);
    _bg = next;
    addChildAt(_bg, 0);
}

}  // namespace game
