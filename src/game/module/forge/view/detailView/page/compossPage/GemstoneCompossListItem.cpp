/*
 * Draws one row of gem tiles and reports taps on them. The row's data is only an index: setData
 * finds the gem ids through GemLogic with the category of the shared selection, so the category
 * must be set before the rows are filled. The marks follow that selection at each fill, and show
 * and showVisible move them in between. A tap reads the count and level back from the tile and
 * passes a report to the callback.
 */
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/logic/GemLogic.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/GemTileRow.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double CAPTION_HEIGHT = 30, ROW_GAP = 10;

}  // namespace

GemstoneCompossListItem::GemstoneCompossListItem(double width, std::shared_ptr<const GemSelection> selection,
                                                 OnTap onTap)
    : _width(width), _selection(std::move(selection)), _onTap(std::move(onTap)) {}

void GemstoneCompossListItem::initUI() {
    engine::JOpenListItem::initUI();
    _tiles = makeGemTileRow(
        *_title, _width, [this](size_t p) { onGemClick(p); }, _listeners);
    for (size_t p = 0; p < TILES; ++p) {
        auto mark = engine::SkinAssets::image("img_gemshowchoose");
        _marks[p] = mark;
        // A missing image leaves a null mark, which is why show and showVisible test each one.
        if (!mark) continue;
        mark->setTouchable(false);
        mark->setVisible(false);
        _title->addChild(mark);
        // The mark is centred on the tile: a tile at x 100 and 120 wide with a mark 130 wide puts
        // the mark at 100 + (120 - 130) / 2 = 95.
        const double tileWidth = _tiles[p]->skin() ? _tiles[p]->skin()->width() : 0;
        const double tileHeight = _tiles[p]->skin() ? _tiles[p]->skin()->height() : 0;
        mark->setX(_tiles[p]->x() + (tileWidth - mark->width()) / 2);
        mark->setY((tileHeight - mark->height()) / 2);
    }
}

double GemstoneCompossListItem::getHeight() const {
    // Before initUI there is no tile, and the height is just 30 + 10 = 40.
    const auto& tile = _tiles[0];
    return (tile && tile->skin() ? tile->skin()->height() : 0) + CAPTION_HEIGHT + ROW_GAP;
}

void GemstoneCompossListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* index = std::any_cast<uint32_t>(&value);
    // The tiles exist only after initUI. Without them, or with data that is not a uint32_t, the
    // tiles and marks stay as they are.
    if (!index || !_tiles[0]) return;
    const int row = int(*index);
    // A row object is reused for other indices, so the mark is set again at each fill, from the
    // shared selection and not from what the row showed before.
    if (_selection && _selection->row == row)
        show(_selection->position);
    else
        showVisible(false);
    const auto rows = GemLogic::equipListDataArray(_selection ? _selection->category : 0);
    const auto& store = ItemInfoData::getInstance();
    for (size_t p = 0; p < TILES; ++p) {
        auto& tile = *_tiles[p];
        // A row may hold fewer than four ids: with two, tiles 2 and 3 are hidden. An index past
        // the last row hides all four.
        const bool has = size_t(row) < rows.size() && p < rows[row].size();
        tile.setVisible(has);
        if (!has) continue;
        const std::string& id = rows[row][p];
        tile.setName("gem" + id);
        auto item = store.getItemVoById(id);
        if (!item) continue;
        const uint32_t type = uint32_t(item->itemType);
        if (auto star = ForgeLogic::getItemStarAttrCfgVo(type))
            tile.setUrl(star->catalog + "/" + std::to_string(star->icon) + ".img");
        // The last two decimal digits of the type are the level: type 1503 is level 3.
        tile.setLev(type % 100);
        // Shown to the player and also used by onGemClick, which decides from the tile's count and
        // level without asking the bag again.
        tile.changeTnNum(store.getItemNumByType(type));
        auto itemRow = GemLogic::getItemCfgVo(type);
        if (tile.txt()) tile.txt()->setText(itemRow ? TypeTexts::dbName(itemRow->name) : std::string());
    }
}

void GemstoneCompossListItem::show(int position) {
    // A position of -1 matches no tile, so it hides every mark.
    for (size_t p = 0; p < TILES; ++p)
        if (_marks[p]) _marks[p]->setVisible(int(p) == position);
}

void GemstoneCompossListItem::showVisible(bool) {
    for (const auto& mark : _marks)
        if (mark) mark->setVisible(false);
}

void GemstoneCompossListItem::clear() {
    for (const auto& tile : _tiles) {
        if (!tile) continue;
        tile->clear();
        tile->setVisible(false);
    }
    showVisible(false);
    engine::JOpenListItem::clear();
}

void GemstoneCompossListItem::onGemClick(size_t position) {
    if (position >= TILES || !_tiles[position]) return;
    const auto& tile = *_tiles[position];
    GemTapReport report;
    // Four held at level 5 can be composed; three at level 5 or nine at level 6 cannot.
    report.isCan = tile.num() >= COMPOSE_COUNT && tile.lev() != GEM_MAX_LEV;
    report.id = int(position);
    const auto* index = std::any_cast<uint32_t>(&data());
    // Without a valid index the report carries -1, which belongs to no row.
    report.dataIndex = index ? int(*index) : -1;
    if (_onTap) _onTap(report);
}

void GemstoneCompossListItem::dispose() {
    // The tap listeners capture this, so they are dropped before the tiles they listen to.
    _listeners.clear();
    for (auto& tile : _tiles) {
        if (tile) tile->dispose();
        tile.reset();
    }
    for (auto& mark : _marks) mark.reset();
    _onTap = {};
    engine::JOpenListItem::dispose();
}

}  // namespace game
