// Generals of small readable numbers for the general views' tests and
// pictures: a "generals" row with five stars and fifty level rows whose three
// bonus slots open at levels 1, 10 and 30, owned generals and their fragments.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/general/net/GeneralsInfo.h"

namespace generaltest {

// The bag item type of a general type's fragments.
inline uint32_t fragmentType(uint32_t type) {
    return 900000 + type;
}

// Levels 1 to 18 are open at one star, then ten more per star; the star-up
// costs ten fragments per star held.
inline void addGeneral(game::MyStaticData& store, uint32_t type, uint32_t rank, uint32_t composeNum = 10) {
    game::GeneralCfgVo row;
    row.id = type;
    row.generalType = type;
    row.name = "generalName" + std::to_string(type);
    row.des = "generalDes" + std::to_string(type);
    row.calog = "general";
    row.icon = std::to_string(type);
    row.rankLev = rank;
    row.star = 1;
    row.maxStar = 5;
    row.level = 1;
    row.maxLevel = 50;
    row.fragmentType = fragmentType(type);
    row.fragmentComposeNum = composeNum;
    row.starProp1 = 10;
    row.starProp2 = 20;
    row.starProp3 = 30;
    row.starProp4 = 40;
    row.starProp5 = 50;
    store.generals.add(type, row);
    for (uint32_t level = 1; level <= 50; ++level) {
        game::GeneralUpLevCfgVo up;
        up.id = type * 100 + level;
        up.generalType = type;
        up.level = level;
        up.star = level <= 18 ? 1 : std::min<uint32_t>(5, 2 + (level - 19) / 10);
        up.exp = 100 * level;
        up.maxStarLev = up.star == 1 ? 18 : std::min<uint32_t>(50, 18 + 10 * (up.star - 1));
        up.upNeedType = fragmentType(type);
        up.upNeedNum = 10 * up.star;
        up.effectType1 = 2127;
        up.effectValue1 = 300;
        if (level >= 10) {
            up.effectType2 = 2075;
            up.effectValue2 = 150;
        }
        if (level >= 30) {
            up.effectType3 = 2125;
            up.effectValue3 = 5;
        }
        store.generalUplev.add(up.id, up);
    }
}

inline std::shared_ptr<game::GeneralsListVo> own(uint32_t type, uint32_t id, uint32_t level, uint32_t star,
                                                 uint32_t state = 1) {
    auto vo = std::make_shared<game::GeneralsListVo>();
    vo->idWarrior = type;
    vo->i64WarriorID = game::UInt64(id, 0);
    vo->sLev = level;
    vo->sStar = star;
    vo->sState = state;
    game::GeneralsListData::getInstance().updateGenerals(vo);
    return vo;
}

// The record a 5138 query answers for an owned general.
inline game::GeneralsInfoReceiveVo record(const game::GeneralsListVo& owned, uint32_t cur, uint32_t next) {
    game::GeneralsInfoReceiveVo vo;
    vo.sAction = 1;
    vo.idWarrior = owned.idWarrior;
    vo.i64WarriorID = owned.i64WarriorID;
    vo.sLev = owned.sLev;
    vo.sStar = owned.sStar;
    vo.sState = owned.sState;
    vo.nCurLevExp = cur;
    vo.nNextLevExp = next;
    return vo;
}

inline game::GeneralsCatchedInfoVo captor(uint32_t kingdom, int16_t x, int16_t y, uint32_t bounty) {
    game::GeneralsCatchedInfoVo c;
    c.szCaptorName = "Rook<b>";
    c.nServerGoup = kingdom;
    c.sPosX = x;
    c.sPosY = y;
    c.nMoneyReward = bounty;
    return c;
}

inline void fragments(uint32_t type, uint32_t count, uint32_t stackId) {
    game::ItemVo vo;
    vo.id = game::UInt64(stackId, 0);
    vo.itemType = fragmentType(type);
    vo.amount = count;
    game::ItemInfoData::getInstance().addItemVo(vo);
}

}  // namespace generaltest
