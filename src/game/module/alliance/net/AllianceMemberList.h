#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/module/alliance/data/AllianceMemberListVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5110 (`ALLIANCE_MEMBER_LIST`): the members of an alliance.
class AllianceMemberListSendVo : public SendVo {
public:
    AllianceMemberListSendVo();

    uint32_t sResult = 0;
    uint32_t sCount = 0;
    uint32_t idData = 0;  // the alliance

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5110 from the fields of AllianceMemberListSendVo; 8 bytes.
using AllianceMemberListSend = FieldsSendOf<AllianceMemberListSendVo>;

// Reply record of 5110: one frame of a member list.
class AllianceMemberListReceiveVo {
public:
    uint32_t sResult = 0;  // 0 complete, 2 more frames follow, 3 the last frame
    uint32_t sCount = 0;
    uint32_t idData = 0;
    std::vector<AllianceMemberListVo> stMember;

    // The body behind the result.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sCount", vo.sCount).n("idData", vo.idData).counted("stMember", vo.stMember, vo.sCount);
    }
};

// Reply reader of 5110, opening with its result. A result other than 0, 2
// and 3 is only traced. The members are filed in the
// member store as they come, frame after frame (a member ranked outside 1 to
// 5 is dropped with a trace line); the member views are told once the list
// is complete.
class AllianceMemberListReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
