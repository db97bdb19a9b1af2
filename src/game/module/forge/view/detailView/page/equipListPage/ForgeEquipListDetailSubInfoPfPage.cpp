/*
 * The constructor does all the building: it asks ForgeLogic for the recipe lines, makes a cell for
 * each, looks the type up as a bag item or as a piece, and compares the owned count with the
 * needed one. Each short line clears _allInHand, and after the last line the result goes to the
 * report callback. The cells are kept in _cells so that dispose() can unhook the taps and dispose
 * of them before the base container goes.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoPfPage.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/others/TitleImgText.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/utils/TouchUtils.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double CELL_WIDTH = 250, LINE_GAP = 20;
constexpr const char* TEXT_PLATE = "s9_notice";
constexpr double ICON_WIDTH = 110;  // the width of "img_forgeEquipUint"

// Gives the "#rrggbb" form a font tag takes: 0xAF130C becomes "#af130c". The mask keeps it to six
// digits, which with the "#" and the closing null fill the eight bytes exactly.
std::string colour(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xFFFFFF);
    return text;
}

}  // namespace

ForgeEquipListDetailSubInfoPfPage::ForgeEquipListDetailSubInfoPfPage(double width, double height,
                                                                     const EquipCfgVo& row,
                                                                     const std::function<void(bool)>& report)
    : engine::JScrollContainer(width, height) {
    // An empty recipe skips the loop, so the page then reports true.
    const auto lines = ForgeLogic::getEquipPeifang(row);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [type, needed] = lines[i];
        // The text beside the picture keeps the cell within its width.
        // On a light plate, where the red and green counts read well.
        auto cell = std::make_shared<TitleImgText>(CELL_WIDTH - ICON_WIDTH, "img_forgeEquipUint", TEXT_PLATE);
        if (cell->text()) {
            // The text shrinks by 5, but not below 8. Its width is 250 - 110 - 8 = 132.
            cell->text()->setFontSize(std::max(8.0, cell->text()->fontSize() - 5));
            cell->text()->setX(cell->icon()->width() + 8);
            cell->text()->setWidth(CELL_WIDTH - ICON_WIDTH - 8);
        }
        std::string name;
        // Stays 0 when the type is in neither table, so such a line is short unless it needs 0.
        uint32_t owned = 0;
        if (ForgeLogic::isBagItemType(type)) {
            if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(type)) {
                name = TypeTexts::dbName(item->name);
                cell->addImage(item->catalog + "/" + std::to_string(item->icon) + ".img");
                owned = ItemInfoData::getInstance().getItemNumByType(type);
            }
            // Added even when the item has no table row. The type is copied into the handler,
            // which uses nothing of the page.
            TouchUtils::addEventListener(
                "triggered",
                [itemType = type](rt::Event&) {
                    try {
                        engine::JAlert::showRender<ItemDefaultRender>(
                            engine::RenderParams{{"itemType", itemType}});
                    } catch (const std::exception& e) {
                        rt::traceErrorf("forge recipe: item dialog not shown: {}", e.what());
                    }
                },
                cell);
        } else if (auto piece = ForgeLogic::getEquipIdVo(type)) {
            name = TypeTexts::dbName(piece->tpeyName);
            cell->addImage(piece->catalog + "/" + std::to_string(piece->icon) + ".img");
            cell->upEquipColor(piece->color);
            owned = EquipInfoData::getInstance().getEquipNum(type);
        }
        // A row missing from the tables shows its type, so the line still says what it needs.
        if (name.empty()) name = std::to_string(type);
        // Exactly enough counts as held: 5 of 5 is green, 4 of 5 red. _allInHand is never set back
        // to true, so one short line settles the result.
        const bool held = owned >= needed;
        if (!held) _allInHand = false;
        if (cell->text())
            cell->text()->setHtmlText(name + "\n<font color='" + colour(held ? HELD_COLOUR : SHORT_COLOUR) +
                                      "'>" + std::to_string(owned) + "</font>/" + std::to_string(needed));
        cell->setName("forgeRecipe" + std::to_string(i));
        const double gap = std::max(0.0, (width - 2 * CELL_WIDTH) / 3);
        cell->setX(gap + (gap + CELL_WIDTH) * double(i % 2));
        cell->setY((cell->height() + LINE_GAP) * double(i / 2));
        addChild(cell);
        _cells.push_back(cell);
    }
    // This runs inside the constructor, so the receiver cannot yet hold a pointer to this page.
    if (report) report(_allInHand);
}

// Only bag item cells were given a listener, hence the test before removing one.
void ForgeEquipListDetailSubInfoPfPage::dispose() {
    for (const auto& cell : _cells) {
        if (TouchUtils::isRegistered(cell.get())) TouchUtils::removeEventListener("triggered", {}, cell);
        cell->dispose();
    }
    _cells.clear();
    engine::JScrollContainer::dispose();
}

}  // namespace game
