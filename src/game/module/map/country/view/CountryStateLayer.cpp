#include "game/module/map/country/view/CountryStateLayer.h"

#include "engine/core/Pools.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/pools/map/CountryPools.h"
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

CountryStateLayer::CountryStateLayer(const std::shared_ptr<engine::IsoMap>& map) : CountryOverlayLayer(map) {
    InterFaceManager::getInstance().add(this);
    _registered = true;
    listenBuild(CountryBuildEvent::ADD_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { add(at, build); });
    listenBuild(CountryBuildEvent::UPDATE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { change(at, build); });
    listenBuild(CountryBuildEvent::REMOVE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo&) { remove(cellKey(at.isoPos)); });
    listen(EventType::RECONNET, [this](rt::Event&) { clear(); });
}

CountryStateLayer::~CountryStateLayer() {
    if (_registered) InterFaceManager::getInstance().remove(this);
}

std::shared_ptr<CountryBuildState> CountryStateLayer::iconAt(const std::string& key) const {
    auto it = _items.find(key);
    return it == _items.end() ? nullptr : it->second;
}

std::shared_ptr<CountryBuildState> CountryStateLayer::make(const std::string& key, const std::string& name) {
    std::shared_ptr<CountryBuildState> icon = CountryBuildStatePool::getDisplay();
    setPicture(*icon, name);
    addChild(icon);
    _items[key] = icon;
    return icon;
}

void CountryStateLayer::place(CountryBuildState& icon, const rt::Point& stagePos) const {
    icon.moveFloor(0, 0);
    icon.setX(stagePos.x + tileWidth() / 2 - icon.width() / 2);
    icon.setY(stagePos.y - icon.height() - RISE);
}

void CountryStateLayer::add(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    const std::string key = cellKey(at.isoPos);
    if (_items.count(key)) {
        rt::trace("country state: the cell " + key + " has an icon already");
        return;
    }
    const std::string name = CountryBuildLogic::getBuildStateName(build);
    if (name.empty()) return;
    place(*make(key, name), at.stagePos);
}

void CountryStateLayer::change(const CountryBuildEventData& at, const MapBuildReceiveVo& build) {
    const std::string key = cellKey(at.isoPos);
    const std::string name = CountryBuildLogic::getBuildStateName(build);
    if (name.empty()) {
        remove(key);
        return;
    }
    std::shared_ptr<CountryBuildState> icon = iconAt(key);
    if (icon)
        setPicture(*icon, name);
    else
        icon = make(key, name);
    place(*icon, at.stagePos);
}

void CountryStateLayer::remove(const std::string& key) {
    auto it = _items.find(key);
    if (it == _items.end()) return;
    std::shared_ptr<CountryBuildState> icon = it->second;
    _items.erase(it);
    if (icon->parent() == this) removeChild(icon.get());
    icon->removeAll();
    CountryBuildStatePool::putDisplay(std::move(icon));
}

void CountryStateLayer::clear() {
    while (!_items.empty()) remove(_items.begin()->first);
}

void CountryStateLayer::dispose() {
    clear();
    if (_registered) InterFaceManager::getInstance().remove(this);
    _registered = false;
    CountryOverlayLayer::dispose();
}

}  // namespace game
