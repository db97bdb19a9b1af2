/*
 * Fills a scrolling page with troop tiles, once, on the first `initView`. A subclass picks the
 * rows through `accept`, and taps travel from the tile through a callback to a dispatched event
 * and then `onTapped`. Counts are refreshed separately by `update`, which reuses the built tiles.
 */
#include "game/module/barback/view/ArmyTileGrid.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/others/JNameItem.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr const char* GROUND = "s9_bgSekuai";

}  // namespace

ArmyTileGrid::ArmyTileGrid(double width, double height, uint32_t firstId, double top)
    : engine::JScrollContainer(width, height), _pageWidth(width), _firstId(firstId), _top(top) {}

void ArmyTileGrid::initView() {
    if (_inited) return;
    _inited = true;
    _ground = engine::SkinAssets::s9(GROUND, _pageWidth, std::max(1.0, height()) + 10);
    _ground->setY(-5);
    _ground->setTouchable(false);
    addChildAt(_ground, 0);

    // The page owns the tiles and the tiles own this callback, so a strong pointer here would form
    // a cycle and keep the page alive.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    const auto onTap = [self](const BarbackItem::Tap& tap) {
        auto page = std::dynamic_pointer_cast<ArmyTileGrid>(self.lock());
        if (!page || page->scrolling()) return;
        page->dispatchEventWith(JNameItem::CILCK, true, tap);
        page->onTapped(tap);
    };
    double tileWidth = 0, tileHeight = 0;
    if (auto first = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(1)) {
        // This tile exists only to be measured, since the gap must be known before the first tile
        // is placed; it gets no tap callback.
        auto probe = engine::JUnit::create<BarbackItem>(first, nullptr);
        tileWidth = probe->skin() ? probe->skin()->width() : probe->width();
        tileHeight = probe->height();
        probe->dispose();
    }
    // A 640 px page with 140 px tiles gives (640 - 560) / 5 = 16, once before each tile and once
    // after the last. Tiles too wide for the page give 0, not an overlap.
    const double gap = std::max(0.0, double(int64_t((_pageWidth - TILES_PER_ROW * tileWidth) / 5)));
    // The table is read in id order and stops at the first gap.
    for (uint32_t id = _firstId;; ++id) {
        auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(id);
        if (!row) break;
        const Take take = accept(*row);
        if (take == Take::Stop) break;
        if (take == Take::Skip) continue;
        auto tile = engine::JUnit::create<BarbackItem>(row, onTap);
        if (tileWidth == 0) {
            tileWidth = tile->skin() ? tile->skin()->width() : tile->width();
            tileHeight = tile->height();
        }
        // Counts kept tiles, not ids, so skipped rows leave no holes. The fifth tile, index 4,
        // starts the second row at x = gap.
        const size_t i = _list.size();
        tile->setX(double(i % TILES_PER_ROW) * (tileWidth + gap) + gap);
        tile->setY(double(i / TILES_PER_ROW) * tileHeight + _top);
        addChild(tile);
        _list.push_back(tile);
    }
    update();
}

void ArmyTileGrid::update() {
    // Restarted on each call so that repeated updates don't add up; a negative count is shown and
    // summed as 0.
    _totalNum = 0;
    for (const auto& tile : _list) {
        const uint32_t count = uint32_t(std::max(0, ArmyInfoData::getInstance().getDataById(tile->id())));
        tile->setNumb(count);
        _totalNum += count;
    }
}

void ArmyTileGrid::setHeight(double value) {
    engine::JScrollContainer::setHeight(value);
    // Ten px more than the page, starting at -5, lets the ground reach 5 px past the top and
    // bottom.
    if (_ground) _ground->setHeight(std::max(1.0, value) + 10);
}

void ArmyTileGrid::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void ArmyTileGrid::dispose() {
    for (const auto& tile : _list) {
        tile->removeFromParent();
        tile->dispose();
    }
    _list.clear();
    _ground.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
