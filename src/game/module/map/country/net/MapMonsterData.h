#pragma once

#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5211 (`MAP_MONSTER_DATA`): the player's hunting
// streak against a monster.
class MapMonsterDataReceiveVo : public ReceiveVo {
public:
    MapMonsterDataReceiveVo() : ReceiveVo(Protocol::MAP_MONSTER_DATA) {}

    UInt64 idMonster;
    // Server seconds; 0 without a streak.
    uint32_t nStreakEndTime = 0;
    // Hundredths of a percent.
    uint32_t nStreakAtkAdd = 0;
    uint32_t nStreakCount = 0;
    uint32_t nParam = 0;

    // The whole body (read by MapMonsterDataReceive, written by the servers' stand-ins through
    // FieldsWrite).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMonster", vo.idMonster).n("nStreakEndTime", vo.nStreakEndTime);
        f.n("nStreakAtkAdd", vo.nStreakAtkAdd).n("nStreakCount", vo.nStreakCount).n("nParam", vo.nParam);
    }
};

// Reply reader of 5211, which has no action or result: fires the record as
// "RESPOND_MAP_MONSTER_DATA". Nothing is stored.
class MapMonsterDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
