/*
 * Draws one charge tier as a list row. The frame, block and text field are built once in initUI,
 * while setData looks the tier up by index and makes its gift cells anew. Both setData and clear
 * go through clearRow, so a reused row keeps nothing of the tier it showed before.
 */
#include "game/module/mainUI/view/activityInfo/TotalItemPageListItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstUint.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double BLOCK_SIDE = 10;
constexpr double BLOCK_BOTTOM = 8;
constexpr double BLOCK_HEIGHT = 36;
constexpr double CELL_X = 20;
constexpr double CELL_GAP = 5;
constexpr double CELL_Y = 15;

}  // namespace

TotalItemPageListItem::TotalItemPageListItem(double width) : _width(width) {}

void TotalItemPageListItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = std::make_shared<ExplainBg>(uint32_t(_width), uint32_t(HEIGHT - 4));
    _bg->setIsRectBo(true);
    _title->addChild(_bg);
    auto block = engine::SkinAssets::s9("s9_yellowBlock", _width - 2 * BLOCK_SIDE, BLOCK_HEIGHT);
    block->setX(BLOCK_SIDE);
    // Measured up from the row's bottom edge: 140 - 8 - 36 puts the block at y 96.
    block->setY(HEIGHT - BLOCK_BOTTOM - BLOCK_HEIGHT);
    _title->addChild(block);
    _des = std::make_shared<engine::JTextField>(block->width(), BLOCK_HEIGHT, "", 0x5A2E00);
    _des->setFontSize(24);
    _des->setHAlign(rt::HAlign::Center);
    _des->setVAlign(rt::VAlign::Center);
    _des->setX(block->x());
    _des->setY(block->y());
    _des->setTouchable(false);
    _title->addChild(_des);
}

void TotalItemPageListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    clearRow();
    const auto* index = std::any_cast<size_t>(&value);
    // Data that is not a size_t leaves the row blank, as does an index past the last tier, because
    // clearRow has already run.
    if (!index || !_title) return;
    // The local list must outlive the loop, since tier is a reference into it.
    const std::vector<ActivityInfoTexts::TotalTier> tiers = ActivityInfoTexts::totalTiers();
    if (*index >= tiers.size()) return;
    const ActivityInfoTexts::TotalTier& tier = tiers[*index];
    _des->setText(tier.des);
    for (size_t k = 0; k < tier.gifts.size(); ++k) {
        auto cell = std::make_shared<FirstUint>();
        cell->setUrlValue(tier.gifts[k].icon);
        cell->setTxtValue(tier.gifts[k].name);
        cell->setTxtSize(24);
        cell->setScaleX(CELL_SCALE);
        cell->setScaleY(CELL_SCALE);
        // The step uses the scaled width: a cell 100 wide takes 100 * 0.8 + 5 = 85, so cells start
        // at x 20, 105 and 190.
        cell->setX(CELL_X + (cell->cellWidth() * CELL_SCALE + CELL_GAP) * double(k));
        cell->setY(CELL_Y);
        _title->addChild(cell);
        _cells.push_back(cell);
    }
}

void TotalItemPageListItem::clear() {
    clearRow();
    engine::JOpenListItem::clear();
}

void TotalItemPageListItem::clearRow() {
    if (_des) _des->setText("");
    // The cells are children of the title as well, so emptying the vector alone would leave them
    // on screen.
    for (const auto& cell : _cells) cell->removeFromParent(true);
    _cells.clear();
}

void TotalItemPageListItem::dispose() {
    if (isDisposed()) return;
    clearRow();
    _bg.reset();
    _des.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
