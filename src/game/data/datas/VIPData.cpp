/*
 * Holds one shared VIP record and mirrors two of its values into the player record when that
 * exists.
 */
#include "game/data/datas/VIPData.h"

#include "game/data/CityData.h"

namespace game {

void VIPData::addVipvo(const VipVo& vipvo) {
    if (_vip)
        *_vip = vipvo;
    else
        _vip = std::make_shared<VipVo>(vipvo);
    if (auto& player = CityData::player) {
        player->vipExp = _vip->nParam2;
        player->vipEndTime = _vip->nParam1;
    }
}

}  // namespace game
