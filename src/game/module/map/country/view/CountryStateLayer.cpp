/*
 * Keeps at most one icon per map cell, keyed by the cell's position, with the picture that
 * `CountryBuildLogic` names for the object there. Adds and updates both end in `place`, which
 * measures the icon, so its picture is set before that. An empty state name stands for no icon.
 * Icons are drawn from `CountryBuildStatePool` and go back to it through `release`.
 */
#include "game/module/map/country/view/CountryStateLayer.h"

#include "engine/core/Pools.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/pools/CountryPools.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"

namespace game {

namespace {

void setPicture(CountryBuildState& icon, const std::string& name) {
    const auto& store = engine::Pools::isoAssetsManager;
    if (rt::TexturePtr picture = store ? store->getTexture(name) : nullptr)
        icon.setFloorTexture(std::move(picture));
}

}  // namespace

CountryStateLayer::CountryStateLayer(const std::shared_ptr<engine::IsoMap>& map) : CountryCellOverlay(map) {
    listen(EventType::RECONNET, [this](rt::Event&) { clear(); });
}

std::shared_ptr<CountryBuildState> CountryStateLayer::make(const std::string& key, const std::string& name) {
    std::shared_ptr<CountryBuildState> icon = CountryBuildStatePool::getDisplay();
    setPicture(*icon, name);
    _items[key] = icon;
    return icon;
}

void CountryStateLayer::place(const std::shared_ptr<CountryBuildState>& icon, const rt::Point& stagePos) {
    icon->moveFloor(0, 0);
    // Centres the icon over the tile and lifts its lower edge `RISE` above the cell's stage y:
    // with stage y 300 and height 50, y is 230 and the icon ends at 280.
    icon->setX(stagePos.x + tileWidth() / 2 - icon->width() / 2);
    icon->setY(stagePos.y - icon->height() - RISE);
    putOnMap(icon);
}

void CountryStateLayer::added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    const std::string key = cellKey(at.isoPos);
    // An add never replaces an icon; only `changed` swaps the picture of an occupied cell.
    if (_items.count(key)) {
        rt::trace("country state: the cell " + key + " has an icon already");
        return;
    }
    const std::string name = CountryBuildLogic::getBuildStateName(build);
    if (name.empty()) return;
    place(make(key, name), at.stagePos);
}

void CountryStateLayer::changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    const std::string key = cellKey(at.isoPos);
    const std::string name = CountryBuildLogic::getBuildStateName(build);
    // The object can outlive its state, so an update without a name takes the icon away.
    if (name.empty()) {
        remove(key);
        return;
    }
    std::shared_ptr<CountryBuildState> icon = iconAt(key);
    if (icon)
        setPicture(*icon, name);
    else
        icon = make(key, name);
    place(icon, at.stagePos);
}

void CountryStateLayer::release(std::shared_ptr<CountryBuildState> item) {
    // Emptied before pooling, so the next user does not inherit this cell's children.
    item->removeAll();
    CountryBuildStatePool::putDisplay(std::move(item));
}

}  // namespace game
