/*
 * Handles marches that are gone, either from the map or from the player's own list, by dropping
 * them from the matching store and telling the matching observers. Any other action is decoded and
 * then ignored.
 */
#include "game/module/map/country/net/MapMarchDisappare.h"

#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/interfaces/ICountryMarchDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerDisappare.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

using A = MapMarchDisappareActionType;

void MapMarchDisappareReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::MAP_MARCH_DISAPPARE, result, true);
        return;
    }
    auto vo = FieldsRead::record<MapMarchDisappareReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    auto& observers = InterFaceManager::getInstance();
    if (action == A::MARCH_DISPPEAR_ACTION_DISPPEAR) {
        // Told after the removal, observers would have only the id and nParam of this record to go
        // by.
        observers.update(&ICountryMarchDisappare::disappareMarch, vo);
        MarchInfoData::getInstance().remove(vo.i64MarchID.toString());
    } else if (action == A::MARCH_DISPPEAR_ACTION_DISPPEAR_OWNER) {
        // Here the removal comes first, so an observer that rereads the owner store finds the list
        // without this march.
        MarchOwnerData::getInstance().remove(vo.i64MarchID.toString());
        observers.update(&ICountryMarchOwnerDisappare::disappareOwnerMarch, vo);
    }
}

}  // namespace game
