/*
 * Makes a strip of two halves between two lines and keeps its size in `_w` and `_h`. Each change
 * of size or line setting ends in layout, which places all the parts again from those fields. The
 * text is sized once in the constructor, and layout sets just its y.
 */
#include "game/customUI/others/TitleYellow.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

TitleYellow::TitleYellow(double w, double h, double fixNo, const std::string& str)
    : _topLine(engine::SkinAssets::s9("s9_line")),
      _left(engine::SkinAssets::s9("s9_titleYellowLeft")),
      _right(engine::SkinAssets::s9("s9_titleYellowRight")),
      _bottomLine(engine::SkinAssets::s9("s9_line")),
      _w(w),
      _h(h),
      _fixNo(fixNo),
      _lineHeight(_topLine->imageHeight()) {
    // With a left half 40 high and a line of 2 this gives 42, and layout takes the 2 off again, so
    // the halves keep their natural height.
    if (_h == 0) _h = _left->imageHeight() + _lineHeight;
    for (const auto& part : {_topLine, _left, _right, _bottomLine}) addChild(part);
    if (!str.empty()) {
        _text = std::make_shared<engine::JTextField>(_w, _h - _lineHeight, str);
        addChild(_text);
    }
    layout();
}

void TitleYellow::setSize(double w, double h) {
    _w = w;
    _h = h;
    layout();
}

void TitleYellow::setLineBo(bool value) {
    _lineBo = value;
    layout();
}

void TitleYellow::layout() {
    double half = _w / 2;
    double halfHeight = _lineBo ? _h - _lineHeight : _h;
    _topLine->setVisible(_lineBo);
    _bottomLine->setVisible(_lineBo);
    _topLine->setSize(_w, _lineHeight);
    _topLine->setY(0);
    _left->setSize(half, halfHeight);
    _left->setX(0);
    _left->setY(0);
    _right->setSize(half, halfHeight);
    _right->setX(half - _fixNo);
    _right->setY(0);
    _bottomLine->setSize(_w, _lineHeight);
    // The bottom line begins where the halves end: a strip 42 high with lines of 2 has halves from
    // 0 to 40 and this line at 40. The top line lies within the halves' area.
    _bottomLine->setY(_h - _lineHeight);
    if (_text) _text->setY(0);
}

}  // namespace game
