// The recommended alliances the join-award dialog's tests and pictures list:
// page 0 of the alliance-list store, filled as a 5108 reply fills it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"

namespace joinsamples {

struct Alliance {
    int32_t id;
    int32_t members, giftLevel, recruit, request;
    uint64_t kills, power;
    const char *initials, *name, *leader;
};

// An open alliance, a closed one, one applied to, and an open one of gift level 0.
inline std::vector<Alliance> sample() {
    return {
        {11, 37, 1, 0, 0, 1200, 985000, "WOLF", "北境之狼", "铁血"},
        {12, 88, 6, 1, 0, 5000000000ull, 12000000000ull, "DRGN", "龙骑士团", "长风"},
        {13, 9, 2, 1, 1, 0, 4300, "SUN", "烈日", "晨曦"},
        {14, 1, 0, 0, 0, 7, 99, "NEW", "新生", "小明"},
    };
}

inline void recommend(const std::vector<Alliance>& alliances) {
    game::AllianceListRespondInfoData& store = game::AllianceListRespondInfoData::getInstance();
    store.clear();
    store.queryIndex = 0;
    store.creatAllianceIdList(static_cast<int32_t>(alliances.size()));
    for (const Alliance& a : alliances) {
        auto vo = std::make_shared<game::AllianceListRespondInfoVo>();
        vo->idAlliance = a.id;
        vo->sMemberCount = a.members;
        vo->sGiftLev = a.giftLevel;
        vo->sRecuit = a.recruit;
        vo->sRequest = a.request;
        vo->i64TotalKillNumbers = game::UInt64::fromValue(a.kills);
        vo->i64TotalCapacity = game::UInt64::fromValue(a.power);
        vo->sIcon = 1 + a.id % 2;
        vo->szInitials = a.initials;
        vo->szAllianceName = a.name;
        vo->szLeaderName = a.leader;
        store.pushVo(vo);
    }
}

}  // namespace joinsamples
