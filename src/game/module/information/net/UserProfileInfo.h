#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

class WireReader;

// A player's profile, as 5115 (`USER_MAIL_PROFILE`) pushes it.
class UserProfileInfoReceiveVo : public ReceiveVo {
public:
    UserProfileInfoReceiveVo();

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
};

// Reader of 5115, a push without an action or result code: the profile of
// its fixed layout, handed to `IInformation`.
class UserProfileInfoReceive : public ReceiveAction {
public:
    static constexpr size_t BODY_SIZE = 164;

    static UserProfileInfoReceiveVo decode(WireReader& in);
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
