#pragma once

#include <array>
#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The detail of one activity for the player.
class ActivityInfoReceiveVo {
public:
    UInt64 i64ReachPower;  // the points reached
    uint32_t nActivityType = 0;
    // The five point rules (a task type and its points) and the five stages
    // (the points that reach them and their awards; a stage of 0 points is left out).
    std::array<uint32_t, 5> sTaskType{};
    std::array<uint32_t, 5> sPowerRate{};
    std::array<uint32_t, 5> nLevPoint{};
    std::array<uint32_t, 5> nLevAwardID{};
    uint32_t idPrizeBegin = 0;  // the first prize id of the rank rewards
    uint32_t nParam1 = 0;
    UInt64 i64Param1;
    UInt64 i64Param2;

    // The whole body: it carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64ReachPower", vo.i64ReachPower).n("nActivityType", vo.nActivityType);
        for (auto& type : vo.sTaskType) f.i16("sTaskType", type);
        for (auto& rate : vo.sPowerRate) f.i16("sPowerRate", rate);
        for (auto& point : vo.nLevPoint) f.n("nLevPoint", point);
        for (auto& award : vo.nLevAwardID) f.n("nLevAwardID", award);
        f.n("idPrizeBegin", vo.idPrizeBegin).n("nParam1", vo.nParam1);
        f.i64("i64Param1", vo.i64Param1).i64("i64Param2", vo.i64Param2);
    }
};

}  // namespace game
