#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JTextField;
}

namespace game {

// A yellow heading strip between two lines: the top line, the left and right
// halves (the right one overlapping the left by `fixNo`), the bottom line and
// an optional text over the halves.
class TitleYellow : public rt::Sprite {
public:
    // A height of 0 makes the strip as high as the left half plus one line.
    explicit TitleYellow(double w, double h = 0, double fixNo = 0.4, const std::string& str = "");

    // Absent when the strip was made without text.
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    // Lays the strip out for a new size; the text keeps its size.
    void setSize(double w, double h);
    // Without lines the halves fill the whole height from the top.
    void setLineBo(bool value);
    bool lineBo() const { return _lineBo; }
    double stripWidth() const { return _w; }
    double stripHeight() const { return _h; }

private:
    void layout();

    std::shared_ptr<rt::Scale9Image> _topLine, _left, _right, _bottomLine;
    std::shared_ptr<engine::JTextField> _text;
    double _w;
    double _h;
    double _fixNo;
    double _lineHeight;
    bool _lineBo = true;
};

}  // namespace game
