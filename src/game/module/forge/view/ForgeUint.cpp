/*
 * Adds a caption and a quality frame to an equipment tile. Both are placed from the size of the
 * tile's ground, which counts as 0 when its image is missing. A new frame ends in `dolayout`,
 * because the icon is fitted to the frame.
 */
#include "game/module/forge/view/ForgeUint.h"

#include <algorithm>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/EquipColorType.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double CAPTION_HEIGHT = 26;

double skinWidth(const rt::DisplayObjectPtr& skin) {
    return skin ? skin->width() : 0;
}

double skinHeight(const rt::DisplayObjectPtr& skin) {
    return skin ? skin->height() : 0;
}

}  // namespace

ForgeUint::ForgeUint() : EquipUnit(engine::SkinAssets::image(BACKGROUND)) {}

void ForgeUint::addText(const std::string& text) {
    if (!_txt) {
        _txt = std::make_shared<engine::JTextField>(skinWidth(_skin), CAPTION_HEIGHT, "", 0xFFE27A);
        _txt->setFontSize(CAPTION_SIZE);
        _txt->setTouchable(false);
        addChild(_txt);
    }
    _txt->setText(text);
    changeTxtLayOut();
}

void ForgeUint::changeTxtLayOut() {
    // On a tile 100 wide, words 120 wide give a caption of 128 at x = (100 - 128) / 2 = -14, so it
    // overhangs both sides equally.
    if (!_txt) return;
    // As wide as its words, never narrower than the tile.
    _txt->setWidth(std::max(skinWidth(_skin), _txt->textWidth() + 8));
    _txt->setX((skinWidth(_skin) - _txt->width()) / 2);
    _txt->setY(skinHeight(_skin));
}

void ForgeUint::upEquipColor(uint32_t colour, uint32_t kind) {
    // The old frame goes first; if no image is found for the new grade, the tile is left without
    // one.
    if (_frame) _frame->removeFromParent();
    _frameName = EquipColorType::getEquipColorSkinName(colour, kind);
    _frame = EquipColorType::getEquipColorSkin(colour, kind);
    if (_frame) {
        _frame->setTouchable(false);
        _frame->setX((skinWidth(_skin) - _frame->width()) / 2);
        _frame->setY((skinHeight(_skin) - _frame->height()) / 2);
        // Directly above the ground, so the frame covers neither the icon nor the labels; at the
        // bottom if the ground isn't a child of this tile.
        addChildAt(_frame, _skin && _skin->parent() == this ? getChildIndex(_skin.get()) + 1 : 0);
    }
    dolayout();
}

void ForgeUint::dolayout() {
    EquipUnit::dolayout();
    if (_frame) fitIconTo(*_frame);
}

void ForgeUint::dispose() {
    _txt.reset();
    _frame.reset();
    EquipUnit::dispose();
}

}  // namespace game
