/*
 * Fills request messages and hands them to SendActionManager; none of the methods returns an
 * answer. The comment requests share readComments and differ in action, player and page.
 * readUserComment takes its player from the static userId, which must be set beforehand.
 */
#include "game/module/information/logic/InformationNetLogic.h"

#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/module/information/net/UserCommentRead.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void readComments(uint32_t action, const UInt64& playerId, uint32_t page) {
    UserCommentReadSendVo vo;
    vo.sAction = action;
    vo.i64TargetID = playerId;
    vo.sPage = page;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void InformationNetLogic::getAllianceStatisticsData(uint32_t playerId) {
    StatisticsInfoSendVo vo;
    vo.sAction = StatisticsActionType::MSG_STATISTICS_DATA_ACTION_QUERY_USER;
    vo.iData = UInt64(playerId, 0);
    SendActionManager::getInstance().sendMsgVo(vo);
}

void InformationNetLogic::readUserComment(uint32_t page) {
    // userId is read at the moment of the call, so a reload asks for whichever board was set last.
    readUserCommentList(userId, page);
}

void InformationNetLogic::readUserCommentList(const UInt64& playerId, uint32_t pageNum) {
    readComments(UserCommentReadActionType::MSG_GAME_USER_COMMENT_READ_ACTION_READ_LIST, playerId, pageNum);
}

void InformationNetLogic::readUserCommentDialog(const UInt64& playerId, uint32_t page) {
    readComments(UserCommentReadActionType::MSG_GAME_USER_COMMENT_READ_ACTION_READ_DIALOG, playerId, page);
}

}  // namespace game
