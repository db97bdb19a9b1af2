#include "game/core/session/CityTempInfo.h"

#include "game/core/ShowError.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/CityData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

void CityTempInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = FieldsRead::record<CityTempInfoReceiveVo>(in);

    auto player = std::make_shared<PlayerVo>();
    player->id = vo.playerId;
    CityData::player = std::move(player);
    CityData::cityDataCopy = std::move(vo.cities);
    rt::tracef("city list: player {}, {} cities", vo.playerId, CityData::cityDataCopy.size());
    // Only a single city can be entered; with several there is no choice of
    // city to offer, so the road ends with the error dialog, not an endless
    // wait. A list without cities sends nothing and shows nothing.
    if (CityData::cityDataCopy.size() == 1)
        LoginNetLogic::getInstance().loginSelectCity(CityData::cityDataCopy.front().cityId);
    else if (CityData::cityDataCopy.size() > 1)
        showError(PROTOCOL, 0, true);
}

}  // namespace game
