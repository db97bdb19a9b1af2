/*
 * Requests a page of player comments and takes in the answer, one comment per frame. The reader
 * parses the head first and goes on to the comment body only when the result is accepted. It then
 * files the shared record in InformCommentData, under the board or the dialog as the action says.
 * Observers are told through InterFaceManager once the result counts as complete, so earlier
 * frames fill the store silently.
 */
#include "game/module/information/net/UserCommentRead.h"

#include <memory>

#include "game/data/datas/InformCommentData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/module/information/interfaces/IUserComment.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {
using A = UserCommentReadActionType;
}  // namespace

UserCommentReadSendVo::UserCommentReadSendVo() : ActionSendVo(Protocol::USER_COMMENT) {}

void UserCommentReadSendVo::fields(SendFields& out) const {
    // The base record's fields go first, because the order of these calls is the order of the
    // layout.
    ActionSendVo::fields(out);
    out.i64("i64TargetID", i64TargetID).s("sPage", sPage).s("sCount", 0);
    out.i64("i64CommentID", UInt64()).i64("i64CommentorID", UInt64());
    out.s("sCommentorLookface", 0).s("sCommentorVipLev", 0).i64("i64CommentorAllianceID", UInt64());
    out.s("sCommentorRank", 0).s("sCommentorAllianceIcon", 0);
    out.sz("szCommentorName", "", 32).sz("szCommentorInitials", "", 8).n("nTime", 0);
    out.i64("i64Data1", UInt64()).n("nData2", 0);
}

void UserCommentReadReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    UserCommentReadReceiveVo vo;
    FieldsRead fields(in);
    UserCommentReadReceiveVo::head(fields, vo);
    if (!AllianceListFrames::accepted(vo.sResult)) {
        showResultError(Protocol::USER_COMMENT, vo.sResult, true);
        return;
    }
    UserCommentReadReceiveVo::comment(fields, vo);

    InformCommentData& store = InformCommentData::getInstance();
    // A comment the board holds is refreshed in place, so that every list holding it shows the change.
    auto comment = store.getVo(vo.i64CommentID.toString());
    if (comment)
        *comment = vo;
    else
        comment = std::make_shared<UserCommentReadReceiveVo>(vo);
    // Filing and telling are decided apart: a frame with result 0 and comment id 0 stores nothing,
    // yet still notifies the view that its answer is whole.
    const bool filed = vo.i64CommentID.value() != 0;
    const bool whole = AllianceListFrames::complete(vo.sResult);
    auto& observers = InterFaceManager::getInstance();
    if (vo.sAction == A::MSG_GAME_USER_COMMENT_READ_ACTION_READ_LIST) {
        if (filed) store.update(comment);
        if (whole) observers.update(&IUserComment::updateUserComment);
    } else if (vo.sAction == A::MSG_GAME_USER_COMMENT_READ_ACTION_READ_DIALOG) {
        if (filed) store.updateDialog(comment);
        if (whole) observers.update(&IUserCommentDialog::updateUserCommentDialog);
    }
}

}  // namespace game
