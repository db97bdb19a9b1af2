#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// One side's troops of one type in a campaign battle; `nOldNum` less
// `nDeadNum` are left.
struct CheckPointWarArmyVo {
    uint32_t nArmyID = 0;
    uint32_t nOldNum = 0;
    uint32_t nDeadNum = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nArmyID", vo.nArmyID).n("nOldNum", vo.nOldNum).n("nDeadNum", vo.nDeadNum);
    }
};

// One award line of a campaign battle; an `idItemType` of 0 is an empty line.
struct CheckPointWarItemVo {
    uint32_t idItemType = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nAmount = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idItemType", vo.idItemType)
            .n("nData1", vo.nData1)
            .n("nData2", vo.nData2)
            .n("nAmount", vo.nAmount);
    }
};

// Reply record of 5232 (`CHECKPOINT_WAR_INFO`): the result of one campaign
// battle, kept until the player has looked at it.
class CheckPointWarReceiveVo : public ReceiveVo {
public:
    static constexpr uint32_t RESULT_WON = 0;
    static constexpr uint32_t RESULT_LOST = 1;
    static constexpr uint32_t RESULT_SWEEP = 2;

    CheckPointWarReceiveVo() : ReceiveVo(Protocol::CHECKPOINT_WAR_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    UInt64 idUser;
    // The leading general.
    UInt64 idWarrior;
    // The stage, and the server second of the battle.
    uint32_t nPassType = 0;
    uint32_t nFightTime = 0;
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    std::array<CheckPointWarArmyVo, 4> stUserArmy{};
    uint32_t totalUserHurtArmy = 0;
    std::array<CheckPointWarArmyVo, 4> stBossArmy{};
    uint32_t totalBossHurtArmy = 0;
    uint32_t nNum = 0;
    std::vector<CheckPointWarItemVo> stItemInfo;

    // The whole body; each side has four troop entries, its loss totals are
    // not on the wire.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction).s("sResult", vo.sResult).i64("idUser", vo.idUser);
        f.i64("idWarrior", vo.idWarrior).n("nPassType", vo.nPassType).n("nFightTime", vo.nFightTime);
        f.n("nPosX", vo.nPosX).n("nPosY", vo.nPosY);
        for (auto& army : vo.stUserArmy) CheckPointWarArmyVo::fields(f, army);
        for (auto& army : vo.stBossArmy) CheckPointWarArmyVo::fields(f, army);
        f.n("nNum", vo.nNum).counted("stItemInfo", vo.stItemInfo, vo.nNum);
    }

    // The result's key: the stage, "&" and the battle time, in decimal.
    std::string key() const;
};

}  // namespace game
