/*
 * Draws one row of a stock list and answers taps on its tiles. The row's data is only an index
 * into the rows shared with the page; setData turns it into bag ids, and drawTile looks each one
 * up in the bag. The ids kept per tile are what a tap goes by, so a tile without an id is dead to
 * taps.
 */
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoListItem.h"

#include <algorithm>
#include <exception>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/GemTileRow.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoSuspendPage.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr double CAPTION_HEIGHT = 30, ROW_GAP = 10;

}  // namespace

void ForgeGemstoneInfoListItem::initUI() {
    // The base goes first because the tiles are placed in its _title.
    engine::JOpenListItem::initUI();
    _tiles = makeGemTileRow(
        *_title, _width, [this](size_t p) { onTileClick(p); }, _listeners);
}

double ForgeGemstoneInfoListItem::getHeight() const {
    const auto& tile = _tiles[0];
    // The first tile stands for all; the caption and the gap add 40, which is also the whole
    // height while the tile has no skin.
    return (tile && tile->skin() ? tile->skin()->height() : 0) + CAPTION_HEIGHT + ROW_GAP;
}

void ForgeGemstoneInfoListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The cast needs exactly uint32_t, the type the page puts in; an index stored as int would
    // leave the row unchanged.
    const auto* index = std::any_cast<uint32_t>(&value);
    if (!index || !_tiles[0] || !_rows) return;
    const size_t row = *index;
    for (size_t p = 0; p < TILES; ++p) {
        // Bounds are checked for both row and place: with six items in rows of four, row 1 shows
        // places 0 and 1 and hides 2 and 3.
        const bool has = row < _rows->rows.size() && p < _rows->rows[row].size();
        _tiles[p]->setVisible(has);
        // Cleared before drawing, because a reused row would otherwise keep the id of an earlier
        // item. drawTile sets it again only if the item is found.
        _ids[p].clear();
        if (has) drawTile(p, _rows->rows[row][p]);
    }
}

void ForgeGemstoneInfoListItem::drawTile(size_t position, const std::string& id) {
    auto& tile = *_tiles[position];
    tile.setName(TILE_NAME + id);
    const auto& store = ItemInfoData::getInstance();
    auto item = store.getItemVoById(id);
    if (!item) {
        // Gone from the bag since the list took its rows: an empty tile.
        tile.clear();
        tile.setLev(0);
        tile.changeTnNum(0);
        if (tile.txt()) tile.txt()->setText("");
        return;
    }
    _ids[position] = id;
    const uint32_t type = uint32_t(item->itemType);
    auto itemRow = GemLogic::getItemCfgVo(type);
    // A gem's picture comes from its star attribute row, a material's from its item row.
    if (_rows->gem) {
        if (auto star = ForgeLogic::getItemStarAttrCfgVo(type))
            tile.setUrl(star->catalog + "/" + std::to_string(star->icon) + ".img");
    } else if (itemRow) {
        tile.setUrl(itemRow->catalog + "/" + std::to_string(itemRow->icon) + ".img");
    }
    // A gem's level is the last two digits of its type: a type ending in 07 shows level 7.
    // Materials pass 0.
    tile.setLev(_rows->gem ? type % 100 : 0);
    // The count is for the whole type, not just the bag entry with this id.
    tile.changeTnNum(store.getItemNumByType(type));
    if (tile.txt()) tile.txt()->setText(itemRow ? TypeTexts::dbName(itemRow->name) : std::string());
}

void ForgeGemstoneInfoListItem::onTileClick(size_t position) {
    if (position >= TILES || _ids[position].empty() || !_rows) return;
    // Looked up again at the tap, since the item may have left the bag after the tile was drawn.
    auto item = ItemInfoData::getInstance().getItemVoById(_ids[position]);
    if (!item) return;
    try {
        if (_rows->gem)
            engine::JAlert::showRender<ForgeGemstoneDetailInfoSuspendPage>(
                engine::RenderParams{{"id", _ids[position]}});
        else
            engine::JAlert::showRender<ItemDefaultRender>(
                engine::RenderParams{{"itemType", uint32_t(item->itemType)}});
    } catch (const std::exception& e) {
        // A dialog that fails to open is logged, and the exception does not leave the tap handler.
        rt::traceErrorf("forge stock: dialog not shown: {}", e.what());
    }
}

void ForgeGemstoneInfoListItem::clear() {
    // Forgets the ids and hides the tiles but keeps the tile objects, so a later setData can fill
    // the row again.
    for (size_t p = 0; p < TILES; ++p) {
        _ids[p].clear();
        if (!_tiles[p]) continue;
        _tiles[p]->clear();
        _tiles[p]->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void ForgeGemstoneInfoListItem::dispose() {
    // The tap callbacks capture this row, so they go before the tiles they listen to.
    _listeners.clear();
    for (auto& tile : _tiles) {
        if (tile) tile->dispose();
        tile.reset();
    }
    _rows.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
