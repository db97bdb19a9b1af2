#include "game/module/information/net/InformationMessages.h"

#include "game/data/datas/InformCommentData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/module/information/interfaces/IUserComment.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/net/UserCommentRead.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

namespace {

using Written = AllianceSendCommentActionType;

// A comment written on a player's board: the board is asked afresh, and so
// is the exchange with that player.
void boardWritten(const AllianceSendCommentReceiveVo& vo) {
    InformCommentData::getInstance().clear();
    InformationNetLogic::readUserComment(1);
    InformationNetLogic::readUserCommentDialog(vo.i64Data, 1);
}

// A comment deleted from the board: only the board is asked afresh.
void commentDeleted(const AllianceSendCommentReceiveVo&) {
    InformCommentData::getInstance().clear();
    InformationNetLogic::readUserComment(1);
}

// A comment refused: the dialog gives its text back.
void commentRefused(const AllianceSendCommentReceiveVo&) {
    InterFaceManager::getInstance().update(&IUserCommentDialog::commentRefused);
}

}  // namespace

void registerInformationMessages(MessageRegistry& registry) {
    registry.writer<UserCommentReadSend>(Protocol::USER_COMMENT);
    registry.reader<UserProfileInfoReceive>(Protocol::USER_MAIL_PROFILE);
    registry.reader<UserCommentReadReceive>(Protocol::USER_COMMENT);
    registry.withReader<AllianceSendCommentReceive>(
        Protocol::ALLIANCE_SEND_COMMENT, [](AllianceSendCommentReceive& comments) {
            comments.actionHooks.add(Written::MSG_GAME_COMMENT_WRITE_ACTION_USER, boardWritten);
            comments.actionHooks.add(Written::MSG_GAME_COMMENT_WRITE_ACTION_DEL_USER, commentDeleted);
            comments.refusalHooks.add(Written::MSG_GAME_COMMENT_WRITE_ACTION_USER, commentRefused);
        });
}

}  // namespace game
