/*
 * Shows a level picture on the map cells of objects whose kind passes `serves`. The base class
 * calls `added` as an object appears in view and `changed` at its updates there; both find the
 * picture by level in the shared asset store. They meet in `_items`, keyed by cell, where
 * `changed` finds the badge that `added` placed. Badges come from a pool and return to it through
 * `release`.
 */
#include "game/module/map/country/view/CountryBuildLevelLayer.h"

#include "engine/core/Pools.h"
#include "game/configs/database/vo/CountryBuildCfgVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/pools/CountryPools.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"

namespace game {

namespace {

rt::TexturePtr levelPicture(uint32_t level) {
    const auto& store = engine::Pools::isoAssetsManager;
    // Level 7 asks for "Level7"; with no store the result is null, which both callers test before
    // they set a picture.
    return store ? store->getTexture("Level" + std::to_string(level)) : nullptr;
}

}  // namespace

CountryBuildLevelLayer::CountryBuildLevelLayer(const std::shared_ptr<engine::IsoMap>& map)
    : CountryCellOverlay(map) {
    // Even when the store was emptied before the object layer's removals went out.
    listen(CountryBuildEvent::CLEAR_LAY_DATA, [this](rt::Event&) { clear(); });
}

bool CountryBuildLevelLayer::serves(uint32_t kind) {
    using K = CountryBuildLogic::Kind;
    return kind != K::MONSTER && kind != K::GARRISON && kind != K::HOLY && kind != K::CHECKPOINT &&
           kind != K::REBEL;
}

void CountryBuildLevelLayer::added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    if (!serves(build.sObjType)) return;
    const std::string key = cellKey(at.isoPos);
    // One badge per cell: overwriting the entry would leave the first badge on the map, out of
    // reach of `remove`.
    if (_items.count(key)) {
        rt::trace("country level: the cell " + key + " has a badge already");
        return;
    }
    std::shared_ptr<CountryBuildLevel> badge = CountryBuildLevelPool::getDisplay();
    if (rt::TexturePtr picture = levelPicture(build.sLev)) badge->setFloorTexture(std::move(picture));
    badge->lev = build.sLev;
    badge->pos = at.isoPos;
    badge->setX(at.stagePos.x);
    badge->setY(at.stagePos.y);
    // Offset 0, 0 stands for objects without a config row; where there is a row, its offsets
    // follow.
    badge->moveFloor(0, 0);
    if (auto row = build.staticVo()) badge->moveFloor(row->levOffsetX, row->levOffsetY);
    putOnMap(badge);
    _items[key] = badge;
}

void CountryBuildLevelLayer::changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    if (!serves(build.sObjType)) return;
    std::shared_ptr<CountryBuildLevel> badge = badgeAt(cellKey(at.isoPos));
    // With no badge on the cell or no picture for the level, the badge keeps both its picture and
    // its offset.
    rt::TexturePtr picture = badge ? levelPicture(build.sLev) : nullptr;
    if (!picture) return;
    badge->setFloorTexture(std::move(picture));
    if (auto row = build.staticVo()) badge->moveFloor(row->levOffsetX, row->levOffsetY);
}

void CountryBuildLevelLayer::release(std::shared_ptr<CountryBuildLevel> item) {
    // Emptied before it goes back, since the pool may hand the same object out for another cell.
    item->removeAll();
    CountryBuildLevelPool::putDisplay(std::move(item));
}

}  // namespace game
