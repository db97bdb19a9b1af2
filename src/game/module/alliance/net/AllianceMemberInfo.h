#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5101 that other features start.
class AllianceMemberActionType {
public:
    // Apply to, or join, an alliance (`id` the alliance).
    static constexpr uint32_t APPLY = 1;
    // Invite a player into the own alliance (`id` the player).
    static constexpr uint32_t INVITE = 3;
};

// Request record of 5101 (`ALLIANCE_MEMBER_INFO`): u16 action, u16 result 0,
// u32 id and four i32 values.
class AllianceMemberSendVo : public ActionSendVo {
public:
    AllianceMemberSendVo();

    uint32_t id = 0;
    int32_t nParam1 = 0;
    int32_t nParam2 = 0;
    int32_t nParam3 = 0;
    int32_t nParam4 = 0;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceMemberInfoSend = FieldsSendOf<AllianceMemberSendVo>;

// Reply reader of 5101 (`ALLIANCE_MEMBER_INFO`): the action and result header,
// checked; a refusal shows the error text, an accepted application or
// invitation its toast. The rest of the body is read by its feature.
class AllianceMemberInfoReceive : public HeaderReceive {
public:
    AllianceMemberInfoReceive();

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
