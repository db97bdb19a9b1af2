/*
 * Sends a board comment or a comment's deletion, and handles the answer. The reply is read in
 * three steps, because a refused frame ends after its result. Other features join in through the
 * two hook sets, keyed by action.
 */
#include "game/module/alliance/net/AllianceSendComment.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

AllianceSendCommentSendVo::AllianceSendCommentSendVo() : SendVo(Protocol::ALLIANCE_SEND_COMMENT) {}

void AllianceSendCommentSendVo::fields(SendFields& out) const {
    out.i64("i64Data", i64Data).s("sAction", sAction).s("sResult", sResult).s("sData", 0);
    out.amf16("szComment", szComment);
}

void AllianceSendCommentReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    AllianceSendCommentReceiveVo vo;
    FieldsRead fields(in);
    AllianceSendCommentReceiveVo::target(fields, vo);
    // A comment's delete waits for its answer, whatever its result.
    if (vo.sAction == AllianceSendCommentActionType::MSG_GAME_COMMENT_WRITE_ACTION_DEL_USER)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::COMMENT);
    AllianceSendCommentReceiveVo::result(fields, vo);
    if (!AllianceListFrames::accepted(vo.sResult)) {
        showResultError(Protocol::ALLIANCE_SEND_COMMENT, vo.sResult, true);
        // The echo has not been read here, so these hooks see the target, action and result, but
        // sData, sCount and szComment still hold their defaults.
        refusalHooks.run(vo.sAction, vo);
        return;
    }
    AllianceSendCommentReceiveVo::echo(fields, vo);
    if (vo.sAction == AllianceSendCommentActionType::MSG_GAME_COMMENT_WRITE_ACTION_ALLIANCE) {
        // The held comments go before the board is asked for again, so the new answer does not
        // join old entries.
        AllianceQueryCommentInfoData::getInstance().clear();
        AllianceLogic::queryAllianceComment();
    }
    actionHooks.run(vo.sAction, vo);
}

}  // namespace game
