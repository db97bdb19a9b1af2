#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/CityDataCopyVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// One city summary as 1003 carries it; the summary is the city store's
// record too, so its table stands beside the message.
struct CityDataCopyFields {
    static constexpr size_t NAME_WIDTH = 32;

    template <class Fields, class City>
    void operator()(Fields& f, City& city) const {
        f.n("cityId", city.cityId).sz("cityName", city.cityName, NAME_WIDTH).n("heroId", city.heroId);
        f.sz("heroName", city.heroName, NAME_WIDTH).n("lastLoginTime", city.lastLoginTime);
        f.n("mainBuildLevel", city.mainBuildLevel).n("heroLevel", city.heroLevel).n("heroExp", city.heroExp);
        f.n("cash", city.cash).n("coins", city.coins).n("stone", city.stone).n("wood", city.wood);
        // Ore comes before food.
        f.n("mineral", city.mineral).n("food", city.food);
        f.n("vipExp", city.vipExp).n("vipEndTime", city.vipEndTime).n("loyalty", city.loyalty);
        f.i64("score", city.score);
    }
};

// Reply record of 1003: the player id and the player's cities.
class CityTempInfoReceiveVo : public ReceiveVo {
public:
    CityTempInfoReceiveVo() : ReceiveVo(Protocol::CITY_TMEP_INFO) {}

    uint32_t playerId = 0;
    std::vector<CityDataCopyVo> cities;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("playerId", vo.playerId).list32("cities", vo.cities, CityDataCopyFields{});
    }
};

// Reply 1003 to the game login: the player id and the player's cities. A new
// player record replaces the old one; a single city is selected at once (1002),
// several cities show the error dialog of 1003.
class CityTempInfoReceive : public ReceiveAction {
public:
    static constexpr uint32_t PROTOCOL = 1003;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
