/*
 * Builds a menu cell from an icon ground with a caption below it, and reports the cell's size for
 * the grid to lay out. The size follows the ground image, so width and height have no fixed values
 * here.
 */
#include "game/module/more/view/MoreUnit.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/module/more/view/MoreRowParts.h"
#include "runtime/display/Image.h"

namespace game {

MoreUnit::MoreUnit() : engine::JIcon(engine::SkinAssets::image("img_IconBg")) {}

void MoreUnit::initilize() {
    engine::JIcon::initilize();
    _caption = MoreRowParts::text(cellWidth(), CAPTION_HEIGHT, CAPTION_SIZE, MoreRowParts::LIGHT,
                                  rt::HAlign::Center);
    _caption->setY(_skin ? _skin->height() : 0);
    addChild(_caption);
}

void MoreUnit::setText(const std::string& value) {
    // Text set before initilize or after dispose is dropped, as there is no caption then.
    if (_caption) _caption->setText(value);
}

double MoreUnit::cellWidth() const {
    // Without a ground the width is 0 and cellHeight is the caption's 30 alone.
    return _skin ? _skin->width() : 0;
}

double MoreUnit::cellHeight() const {
    return (_skin ? _skin->height() : 0) + CAPTION_HEIGHT;
}

void MoreUnit::dispose() {
    _caption.reset();
    engine::JIcon::dispose();
}

}  // namespace game
