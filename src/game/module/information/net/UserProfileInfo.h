#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// A player's profile, as 5115 (`USER_MAIL_PROFILE`) pushes it.
class UserProfileInfoReceiveVo : public ReceiveVo {
public:
    UserProfileInfoReceiveVo() : ReceiveVo(Protocol::USER_MAIL_PROFILE) {}

    UInt64 idTarget;
    UInt64 idAlliance;  // 0: none
    UInt64 i64Power;
    UInt64 i64KillNum;
    UInt64 i64Loyalty;
    uint32_t nVipLev = 0;
    uint32_t nVipEndTime = 0;  // server seconds
    uint32_t nRank = 0;
    uint32_t nFortressLev = 0;
    uint32_t nLookface = 0;
    std::string szAllianceInitials;
    std::string szName;
    std::string szSignature;

    // "(initials)name" inside an alliance, else the name alone.
    std::string getFullName() const;

    // The whole body: the push carries no action or result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idTarget", vo.idTarget).i64("idAlliance", vo.idAlliance).i64("i64Power", vo.i64Power);
        f.i64("i64KillNum", vo.i64KillNum).i64("i64Loyalty", vo.i64Loyalty).n("nVipLev", vo.nVipLev);
        f.n("nVipEndTime", vo.nVipEndTime).n("nRank", vo.nRank).n("nFortressLev", vo.nFortressLev);
        f.n("nLookface", vo.nLookface).sz("szAllianceInitials", vo.szAllianceInitials, 8);
        f.sz("szName", vo.szName, 32).sz("szSignature", vo.szSignature, 64);
    }
};

// Reader of 5115, a push without an action or result code: the profile,
// handed to `IInformation`.
class UserProfileInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
