/*
 * Sizes a background piece and an optional inner frame, and derives from them where content
 * starts. Construction and each change of the frame setting end in the same layout pass, so the
 * pieces and the content offsets stay in step.
 */
#include "game/customUI/others/ExplainBg.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

// Content inside the inner frame starts this much further in.
constexpr uint32_t RECT_CONTENT_INSET = 5;

}  // namespace

ExplainBg::ExplainBg(uint32_t w, uint32_t h) : _w(w), _h(h) {
    _bg = engine::SkinAssets::s9(BG_SKIN);
    addChild(_bg);
    layout();
}

void ExplainBg::setIsRectBo(bool value) {
    // The disposed check matters because `dispose` drops `_bg`, which `layout` uses without a
    // test.
    if (value == _isRectBo || isDisposed()) return;
    _isRectBo = value;
    if (value) {
        if (!_rect) _rect = engine::SkinAssets::s9(RECT_SKIN);
        addChild(_rect);
    } else if (_rect) {
        _rect->removeFromParent();
        _rect->dispose();
        _rect.reset();
    }
    layout();
}

void ExplainBg::layout() {
    _bg->setWidth(_w);
    _bg->setHeight(_h);
    _viewX = _viewY = _lering;
    if (!_rect) return;
    // A background narrower than both insets gets a frame of no size.
    _rect->setWidth(std::max<int64_t>(0, int64_t{_w} - 2 * _lering));
    // The subtraction is done in signed 64 bits, since unsigned values would wrap: a height of 15
    // gives -5, which becomes 0.
    _rect->setHeight(std::max<int64_t>(0, int64_t{_h} - 2 * _lering));
    _rect->setX(_lering);
    _rect->setY(_lering);
    _viewX = _viewY = _lering + RECT_CONTENT_INSET;
}

void ExplainBg::dispose() {
    if (isDisposed()) return;
    engine::BaseSprite::dispose();
    for (auto* part : {&_bg, &_rect}) {
        if (*part) (*part)->dispose();
        part->reset();
    }
}

}  // namespace game
