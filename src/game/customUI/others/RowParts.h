#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {
class DisplayObjectContainer;
}

namespace engine {
class JIcon;
class JImage;
class JTextField;
}  // namespace engine

namespace game::RowParts {

// The parts list rows build their heads from: each is added to `parent` and takes no touches.

// The row's ground: the scale-9 `skin` at width x height (nothing when the skin is missing).
rt::DisplayObjectPtr addGround(rt::DisplayObjectContainer& parent, const std::string& skin, double width,
                               double height);
// An icon cell: the "img_IconBg" square of `size` with an icon over it, at (x, y).
std::shared_ptr<engine::JIcon> addIconCell(rt::DisplayObjectContainer& parent, double x, double y,
                                           double size);
// An empty picture at (x, y), filled by its address later.
std::shared_ptr<engine::JImage> addPicture(rt::DisplayObjectContainer& parent, double x, double y);
// A menu row's head: a stripe over the whole row (it catches the row's taps; callers fade odd rows), an
// icon at the left, a label beside it and the arrow "img_jiantou" at the right.
struct MenuRowHead {
    rt::DisplayObjectPtr stripe;
    std::shared_ptr<engine::JImage> icon;
    std::shared_ptr<engine::JTextField> label;
};
MenuRowHead addMenuRowHead(rt::DisplayObjectContainer& parent, double width, double height);
// An empty left-aligned line of text at (x, y).
std::shared_ptr<engine::JTextField> addLine(rt::DisplayObjectContainer& parent, double x, double y,
                                            double width, double height, double fontSize, uint32_t colour);

}  // namespace game::RowParts
