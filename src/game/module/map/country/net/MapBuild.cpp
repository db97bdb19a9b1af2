/*
 * Reads one map object from the wire, puts it in the map store and tells the views about it. The
 * same shared record goes to the store, the event and the interface call, so a change made to it
 * later is seen by every holder. The configuration lookups depend only on the record's own fields
 * and the static data loaded at that moment, and give null while there is none.
 */
#include "game/module/map/country/net/MapBuild.h"

#include "engine/core/Pools.h"
#include "game/data/MyStaticData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/interfaces/ICountryBuild.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

using A = MapBuildActionType;

std::shared_ptr<const CountryBuildCfgVo> MapBuildReceiveVo::staticVo() const {
    auto data = MyStaticData::current();
    return data ? data->countryBuild.get(nModeType) : nullptr;
}

std::shared_ptr<const MonstorCfgVo> MapBuildReceiveVo::monsterVo() const {
    auto data = MyStaticData::current();
    // The factor is widened first so that the product cannot wrap at 32 bits. Type 12 at level 5
    // gives row 1205, and the corpse lookup below gives 1200005 for the same pair.
    return data ? data->monster.get(int64_t{sType} * 100 + sLev) : nullptr;
}

std::shared_ptr<const MonstorCfgVo> MapBuildReceiveVo::monsterDeadVo() const {
    auto data = MyStaticData::current();
    return data ? data->monster.get(int64_t{sType} * 100000 + sLev) : nullptr;
}

std::shared_ptr<const MonstorCfgVo> MapBuildReceiveVo::rebelArmyVo() const {
    auto data = MyStaticData::current();
    // Here the level is the row number itself, so the type plays no part.
    return data ? data->monster.get(sLev) : nullptr;
}

void MapBuildReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // An error returns before any field is read, so neither the store nor the views change.
    if (result != 0) {
        showResultError(Protocol::MAP_BUILD, result, true);
        return;
    }
    auto build = std::make_shared<MapBuildReceiveVo>(FieldsRead::record<MapBuildReceiveVo>(in));
    // The header's two values are not among the fields read from the body, so they are copied in
    // by hand.
    build->sAction = action;
    build->sResult = result;
    MapInfoData& store = MapInfoData::getInstance();
    bool held = false;
    switch (action) {
        case A::MAP_BUILD_ACTION_ADD:
            held = store.add(build);
            break;
        case A::MAP_BUILD_ACTION_UPDATE:
            // The floating numbers compare it with the record still stored.
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(CountryBuildEvent::SHOW_BLOOD_BUILD, false, build);
            held = store.update(build);
            break;
        case A::MAP_BUILD_ACTION_TRANS:
            // The old cell has to be read before the add, which files the new record under the
            // same id. An object the store does not know keeps 0, 0 as its old cell.
            if (auto old = store.getVoById64(build->i64MapDataID.toString())) {
                build->sOldPosX = old->sPosX;
                build->sOldPosY = old->sPosY;
            }
            held = store.add(build);
            break;
        default:
            // An unknown action has been read in full but is neither stored nor announced.
            return;
    }
    // What the store refused (off the grid, beyond what it holds) the map does not show either.
    if (held) InterFaceManager::getInstance().update(&ICountryBuild::refreshBuild, *build);
}

}  // namespace game
