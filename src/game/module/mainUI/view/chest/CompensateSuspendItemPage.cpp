/*
 * Rebuilds the grid of a chest's items from scratch at each update: three columns of pictures with
 * a name and count under each. Lines whose item has no table row are skipped before a place is
 * used up, so the grid has no holes.
 */
#include "game/module/mainUI/view/chest/CompensateSuspendItemPage.h"

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr uint32_t LABEL_COLOR = 0xFFD07F;
}  // namespace

CompensateSuspendItemPage::CompensateSuspendItemPage(double width, double height)
    : engine::JScrollContainer(width, height), _width(width) {}

void CompensateSuspendItemPage::update(const std::shared_ptr<const ChestCDInfoReceiveVo>& chest) {
    // Old cells and labels go first, so a null chest leaves the page empty.
    removeChildren(0, -1, true);
    _labels.clear();
    if (!chest) return;
    // Spreads three cells over the width: 540 gives (540 - 300) / 2 = 120, so the columns start at
    // 0, 220 and 440. Below 300 the gap stays 0 and cells do not overlap.
    const double gap = std::max(0.0, (_width - 3 * CELL) / 2);
    size_t place = 0;
    for (const auto& line : chest->stChest) {
        auto row = line ? ItemCfgLogic::getItemCfgVoByVimmoId(line->idItemType) : nullptr;
        if (!row) continue;
        // Whole-number division picks the row: place 4 is column 1 of row 1, at x 220 and y 150 in
        // a page 540 wide.
        const double x = (place % 3) * (CELL + gap), y = (place / 3) * ROW;
        ++place;
        auto cell = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
        cell->setUrl(ItemCfgLogic::iconUrl(*row));
        cell->setX(x);
        cell->setY(y);
        addChild(cell);
        std::string name = HudSupport::name(row->name);
        if (row->subType == 2) name += std::to_string(line->nItemData1);
        const std::string text = name + "\nx" + std::to_string(line->nItemAmount);
        _labels.push_back(text);
        const double labelWidth = CELL + gap;
        auto label = HudSupport::label(labelWidth, ROW - CELL, text, 14, LABEL_COLOR);
        label->setHAlign(rt::HAlign::Center);
        // Centres the wider label under its cell: at 220 wide it starts 60 to the left, and
        // neighbouring labels just meet.
        label->setX(x + (CELL - labelWidth) / 2);
        label->setY(y + CELL + 2);
        addChild(label);
    }
    updateShowItems();
}

}  // namespace game
