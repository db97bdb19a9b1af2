/*
 * Sends a question about a player and reads the acknowledgement, whose only effect is the error
 * shown for a failed result.
 */
#include "game/module/hero/net/UserProfile.h"

#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

UserProfileSendVo::UserProfileSendVo() : ActionSendVo(Protocol::USER_PROFILE) {}

void UserProfileSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.i64("idTarget", idTarget);
}

UserProfileReceiveVo UserProfileReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    UserProfileReceiveVo vo = FieldsRead::record<UserProfileReceiveVo>(in);
    // The record's own fields cover only the target, so the header values are copied in by hand.
    vo.sAction = action;
    vo.sResult = result;
    return vo;
}

void UserProfileReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::USER_PROFILE, result, true);
        return;
    }
    // The decoded record is dropped on purpose.
    decode(action, result, in);
}

}  // namespace game
