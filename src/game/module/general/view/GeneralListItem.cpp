/*
 * Lays out a row of general tiles and routes each tap to the right card. initUI builds the tiles
 * once, and setData refills them whenever the list gives the row other data, so every fill must
 * replace what the last one left. The row's type decides both how a tile is filled and what a tap
 * opens. onTile reads the stored row again, so a tap follows the data now shown.
 */
#include "game/module/general/view/GeneralListItem.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/module/general/view/GeneralFragmentPropAlertPage.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/GeneralPropAlertRender.h"
#include "runtime/display/Scale9Image.h"

namespace game {

GeneralListItem::GeneralListItem(double width, uint32_t type) : _width(width), _type(type) {}

void GeneralListItem::initUI() {
    JOpenListItem::initUI();
    double tileWidth = 0, tileHeight = 0;
    for (size_t i = 0; i < TILES; ++i) {
        auto tile = engine::JUnit::create<GeneralItem>();
        tile->setName("gItem_" + std::to_string(i));
        tile->stopEventImmediate = false;
        _tiles[i] = tile;
        tileWidth = tile->skin() ? tile->skin()->width() : 120;
        tileHeight = tile->height();
        _listeners.emplace_back(
            tile->addEventListener(engine::JUnit::TRIGGERED, [this, i](rt::Event&) { onTile(i); }));
    }
    _height = tileHeight + 2 * ROW_PADDING;
    _bg = engine::SkinAssets::s9("s9_generalsBg", _width, _height);
    if (_bg) {
        _bg->setTouchable(false);
        title()->addChild(_bg);
    }
    // The space left over is shared among the gaps between tiles. For a width of 600 and tiles of
    // 120: (600 - 24 - 480) / 3 = 32, so the tiles start at 12, 164, 316 and 468, and the last
    // ends 12 short of the edge.
    const double spread = (_width - 2 * ROW_PADDING - TILES * tileWidth) / double(TILES - 1);
    for (size_t i = 0; i < TILES; ++i) {
        _tiles[i]->setX(ROW_PADDING + double(i) * (tileWidth + spread));
        _tiles[i]->setY(ROW_PADDING);
        title()->addChild(_tiles[i]);
    }
    setType(_type);
}

// Changes the mode of the tiles but does not fill them again from the row; that waits for the next
// setData.
void GeneralListItem::setType(uint32_t value) {
    _type = value;
    for (const auto& tile : _tiles)
        if (tile) tile->setIsSoul(value == FRAGMENTS);
}

void GeneralListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    // Data of another type gives an empty row, which hides all tiles.
    const auto* row = std::any_cast<Row>(&value);
    _row = row ? *row : Row{};
    // Before initUI there are no tiles, so the row is just kept.
    if (!_tiles[0]) return;
    for (size_t i = 0; i < TILES; ++i) {
        const auto& tile = _tiles[i];
        const bool shown = i < _row.size() && _row[i];
        tile->setVisible(shown);
        if (!shown) continue;
        if (_type == FRAGMENTS) {
            tile->setGeneralSoulData(*_row[i]);
            continue;
        }
        tile->setGeneralData(*_row[i]);
        // Takes away the badge of the general this tile showed before; an owned general in states
        // 2 to 6 gets its own below.
        tile->setState(0);
        if (auto owned = GeneralsListData::getInstance().getListVo(_row[i]->generalType)) {
            // The roster's star count is capped at the maximum of the general's row, so 6 stars on
            // a maximum of 5 show as 5.
            tile->setStar(std::min(owned->sStar, tile->maxStar()));
            tile->setLevel(owned->sLev);
            if (owned->sState >= 2 && owned->sState <= 6) tile->setState(static_cast<int32_t>(owned->sState));
        }
    }
}

void GeneralListItem::onTile(size_t index) {
    // A short row has places without a general, and a tap there does nothing.
    if (index >= _row.size() || !_row[index]) return;
    const uint32_t generalType = _row[index]->generalType;
    using engine::JAlert;
    using engine::RenderParams;
    if (_type == FRAGMENTS) {
        // A second tap while the card is open must not stack another one on it.
        if (JAlert::getAlertById(GeneralFragmentPropAlertPage::RENDER_ID)) return;
        JAlert::showRender<GeneralFragmentPropAlertPage>(
            RenderParams{{"renderWidth", 560.0}, {"renderHeight", 570.0}, {"generalType", generalType}});
        return;
    }
    auto owned = GeneralsListData::getInstance().getListVo(generalType);
    // State 4 goes to the captured card's hook instead of the normal card, also when the hook is
    // not set.
    if (owned && owned->sState == 4) {
        if (openCapturedCard) openCapturedCard(generalType);
        return;
    }
    if (JAlert::getAlertById(GeneralPropAlertRender::RENDER_ID)) return;
    JAlert::showRender<GeneralPropAlertRender>(RenderParams{{"renderWidth", 600.0},
                                                            {"renderHeight", 540.0},
                                                            {"type", 0u},
                                                            {"generalId", generalType},
                                                            {"state", 1u}});
}

void GeneralListItem::clear() {
    JOpenListItem::clear();
    _row.clear();
    for (const auto& tile : _tiles)
        if (tile) {
            tile->setState(1);
            tile->clear();
        }
}

void GeneralListItem::dispose() {
    if (isDisposed()) return;
    // The handlers hold a plain `this`, so they are dropped before the base class takes the row
    // down.
    _listeners.clear();
    JOpenListItem::dispose();
}

}  // namespace game
