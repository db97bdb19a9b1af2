/*
 * Handles a map object's departure: a successful frame is decoded, and for the two departure
 * actions the observers are told before the object is removed by id. Other actions are decoded but
 * change nothing.
 */
#include "game/module/map/country/net/MapDisappare.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/interfaces/ICountryBuildDisappare.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

using A = MapBuildDisappareActionType;

void MapDisappareReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::MAP_DISAPPARE, result, true);
        return;
    }
    auto vo = FieldsRead::record<MapDisappareReceiveVo>(in);
    // The record's field list covers only the body, so without these two copies observers would
    // read action 0.
    vo.sAction = action;
    vo.sResult = result;
    if (action != A::MAP_OBJ_DISAPPARE_ACTION_DISAPPARE && action != A::MAP_OBJ_DISAPPARE_ACTION_TRANSAWAY)
        return;
    // The object layer looks the object up while it is told.
    InterFaceManager::getInstance().update(&ICountryBuildDisappare::disappareBuild, vo);
    MapInfoData::getInstance().remove(vo.i64MapDataID);
}

}  // namespace game
