#include "game/module/map/country/view/CountryMonsterInfoLayer.h"

#include "game/data/type/EventType.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/view/CountryMonsterInfo.h"

namespace game {

CountryMonsterInfoLayer::CountryMonsterInfoLayer(const std::shared_ptr<engine::IsoMap>& map)
    : CountryOverlayLayer(map) {
    _registration = InterFaceRegistration(this);
    // Plates only for the monsters in view, made as they come into view and dropped as they leave.
    listenBuild(CountryBuildEvent::ADD_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                    if (objectInView(at)) add(at, build, _blinks);
                });
    // Blinking from the first phase, in step with the plates of monsters that stood in view all along.
    onObjectIntoView(
        [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { add(at, build, 0); });
    onObjectOutOfView([this](const CountryBuildEventData& at) { remove(cellKey(at.isoPos)); });
    listenBuild(CountryBuildEvent::UPDATE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo&) {
                    if (auto plate = plateAt(cellKey(at.isoPos))) plate->setId64(at.mapId64);
                });
    listenBuild(CountryBuildEvent::REMOVE_MAP_BUILD,
                [this](const CountryBuildEventData& at, MapBuildReceiveVo&) { remove(cellKey(at.isoPos)); });
    listen(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { tick(); });
    // Plates off view are left as they are and brought up to date as they come into view.
    onComingIntoView([this](const rt::DisplayObjectPtr& item) { refresh(*item); });
    // Whether or not the store still holds the monsters.
    for (const std::string& type : {CountryBuildEvent::CLEAR_LAY_DATA, EventType::RECONNET})
        listen(type, [this](rt::Event&) { clear(); });
}

std::shared_ptr<CountryMonsterInfo> CountryMonsterInfoLayer::plateAt(const std::string& key) const {
    auto it = _plates.find(key);
    return it == _plates.end() ? nullptr : it->second;
}

void CountryMonsterInfoLayer::add(const CountryBuildEventData& at, const MapBuildReceiveVo& build,
                                  uint32_t firstBlink) {
    const std::string key = cellKey(at.isoPos);
    if (_plates.count(key) || build.sObjType != CountryBuildLogic::MONSTER) return;
    auto plate = std::make_shared<CountryMonsterInfo>();
    _plates[key] = plate;
    plate->setId64(at.mapId64);
    plate->setFirstBlink(firstBlink);
    plate->setX(at.stagePos.x + (tileWidth() - plate->width()) / 2 - LEFT_SHIFT);
    plate->setY(at.stagePos.y + tileHeight() / 2);
    putOnMap(plate);
}

void CountryMonsterInfoLayer::remove(const std::string& key) {
    auto it = _plates.find(key);
    if (it == _plates.end()) return;
    std::shared_ptr<CountryMonsterInfo> plate = it->second;
    _plates.erase(it);
    takeOffMap(plate.get());
    plate->dispose();
}

void CountryMonsterInfoLayer::refresh(rt::DisplayObject& item) const {
    if (auto* plate = dynamic_cast<CountryMonsterInfo*>(&item)) {
        plate->update();
        plate->blink(_blinks);
    }
}

void CountryMonsterInfoLayer::tick() {
    if (++_seconds >= FLASH_SECONDS) {
        _seconds = 0;
        ++_blinks;
    }
    forEachOnView([this](rt::DisplayObject& item) { refresh(item); });
}

void CountryMonsterInfoLayer::clear() {
    while (!_plates.empty()) remove(_plates.begin()->first);
}

void CountryMonsterInfoLayer::dispose() {
    clear();
    _registration.reset();
    CountryOverlayLayer::dispose();
}

}  // namespace game
