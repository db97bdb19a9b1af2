#include "game/core/session/CityTempInfo.h"

#include <vector>

#include "game/core/ShowError.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/CityData.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

CityDataCopyVo readCity(WireReader& in) {
    CityDataCopyVo city;
    city.cityId = in.u32();
    city.cityName = in.fixedStr(CityTempInfoReceive::NAME_WIDTH);
    city.heroId = in.u32();
    city.heroName = in.fixedStr(CityTempInfoReceive::NAME_WIDTH);
    city.lastLoginTime = in.u32();
    city.mainBuildLevel = in.u32();
    city.heroLevel = in.u32();
    city.heroExp = in.u32();
    city.cash = in.u32();
    city.coins = in.u32();
    city.stone = in.u32();
    city.wood = in.u32();
    city.mineral = in.u32();  // ore comes before food on the wire
    city.food = in.u32();
    city.vipExp = in.u32();
    city.vipEndTime = in.u32();
    city.loyalty = in.u32();
    city.score = in.u64Pair();
    return city;
}

}  // namespace

void CityTempInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t playerId = in.u32();
    const uint32_t count = in.countU32(CITY_RECORD_SIZE);
    std::vector<CityDataCopyVo> cities;
    for (uint32_t i = 0; i < count; ++i) cities.push_back(readCity(in));

    auto player = std::make_shared<PlayerVo>();
    player->id = playerId;
    CityData::player = std::move(player);
    CityData::cityDataCopy = std::move(cities);
    rt::tracef("city list: player {}, {} cities", playerId, count);
    // Only a single city can be entered; with several there is no choice of
    // city to offer, so the road ends with the error dialog, not an endless
    // wait. A list without cities sends nothing and shows nothing.
    if (CityData::cityDataCopy.size() == 1)
        LoginNetLogic::getInstance().loginSelectCity(CityData::cityDataCopy.front().cityId);
    else if (CityData::cityDataCopy.size() > 1)
        showError(PROTOCOL, 0, true);
}

}  // namespace game
