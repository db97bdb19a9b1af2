/*
 * Turns each alliance operation into one outgoing record and hands it to the shared send manager;
 * replies are not read here. The methods are static and keep no state: each fills a record of its
 * own, sets the action and the ids, and sends it. Operations whose records differ in little more
 * than the action go through the small helpers. The help list and the honour shop's lists are
 * emptied in their stores before the query that fills them again goes out.
 */
#include "game/module/alliance/logic/AllianceNetLogic.h"

#include <optional>

#include "game/common/AllianceHooks.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/text/Utf8Text.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceMemberList.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/net/AllianceQueryComment.h"
#include "game/module/alliance/net/AllianceRequestList.h"
#include "game/module/alliance/net/AllianceSearch.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

// The addresses of static methods need no object behind them, and a second call only stores the
// same ones again.
void AllianceNetLogic::registerHooks() {
    AllianceHooks::invite = &AllianceNetLogic::inviteAlliance;
    AllianceHooks::apply = &AllianceNetLogic::requestAlliance;
    AllianceHooks::honorGoodBought = &AllianceNetLogic::requestSingleGoodItemSignList;
}

namespace {

using M = AllianceMemberActionType;

// A rank change is marked 1, which keeps the other members' rank toast away.
constexpr int32_t RANK_CHANGE_MARK = 1;

// Takes the base record by reference, so a derived record passes through with its own fields
// intact.
void send(SendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

// The id goes into idData1 whatever it names: an alliance, a player, a member, or an item type for
// the shop. Data left out are sent as 0. Promoting member 70 with rank 4 gives idData1 70, nData1
// 4, nData2 1 and nData4 0.
void sendMember(uint32_t action, uint32_t id, int32_t data1 = 0, int32_t data2 = 0, int32_t data4 = 0) {
    AllianceMemberSendVo vo;
    vo.sAction = action;
    vo.idData1 = id;
    vo.nData1 = data1;
    vo.nData2 = data2;
    vo.nData4 = data4;
    send(vo);
}

// For the queries that need nothing but an action; the query for a single good also carries a line
// and builds its record itself.
void sendItemSign(uint32_t action) {
    AllianceItemSignSendVo vo;
    vo.sAction = action;
    send(vo);
}

// The two list queries share one record and differ only by action, which says whose list is meant.
void sendRequestList(uint32_t action) {
    AllianceRequestListSendVo vo;
    vo.sAction = action;
    send(vo);
}

}  // namespace

// The record's announcement starts as a present, empty text, so it has to be reset to absent here:
// a settings query carries none.
void AllianceNetLogic::requstManagerDate() {
    AllianceCreateSendVo vo;
    vo.sAction = AllianceCreateActionType::MSG_ALLIANCE_OPT_ACTION_QUERY;
    vo.szAnnounce1 = std::nullopt;
    send(vo);
}

// Also called when the reply to a name change arrives, to fetch the main information again.
void AllianceNetLogic::allianceMainList() {
    AllianceMainSendVo vo;
    send(vo);
}

void AllianceNetLogic::queryAllianceProfileInfo(uint32_t allianceId) {
    AllianceProfileSendVo vo;
    vo.idAlliance = allianceId;
    send(vo);
}

// Alliance ids and player ids are both plain uint32_t and travel in the same field, so the
// compiler does not catch one passed for the other.
void AllianceNetLogic::requestAlliance(uint32_t allianceId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_REQUEST, allianceId);
}

// Quitting names no target, so the id is 0.
void AllianceNetLogic::quitAlliance() {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_QUIT, 0);
}

void AllianceNetLogic::inviteAlliance(uint32_t playerId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE, playerId);
}

// Accepting and refusing an invitation name the alliance that sent it; accepting and refusing an
// application, below, name the player who applied.
void AllianceNetLogic::inviteAcceptAlliance(uint32_t allianceId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_ACCEPT, allianceId);
}

void AllianceNetLogic::inviteRefuseAlliance(uint32_t allianceId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_REFUSE, allianceId);
}

void AllianceNetLogic::acceptAlliance(uint32_t playerId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_ACCEPT, playerId);
}

void AllianceNetLogic::refuseAlliance(uint32_t playerId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_REFUSE, playerId);
}

// The rank is sent as given, without a comparison to the member's present one; promoting and
// demoting differ only by their action.
void AllianceNetLogic::promoteAlliance(uint32_t memberId, int32_t rank) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_PROMOTE, memberId, rank, RANK_CHANGE_MARK);
}

void AllianceNetLogic::demoteAlliance(uint32_t memberId, int32_t rank) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_DEMOTE, memberId, rank, RANK_CHANGE_MARK);
}

void AllianceNetLogic::fireAlliance(uint32_t memberId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_FIRE, memberId);
}

void AllianceNetLogic::abdicateAlliance(uint32_t memberId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_ABDICATE, memberId);
}

// Here the id field holds the item type, and nData2 holds the good's second value, not the mark of
// a rank change. The amount goes into nData4: type 3 with data 10 and 2 and the default amount
// gives 3, 10, 2 and 1.
void AllianceNetLogic::itemSignAlliance(uint32_t itemType, int32_t data1, int32_t data2, int32_t amount) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_ITEM_SIGN, itemType, data1, data2, amount);
}

// Puts the same four values into the same fields as the sign-up; only the action tells them apart.
void AllianceNetLogic::itemSignCancelAlliance(uint32_t itemType, int32_t data1, int32_t data2,
                                              int32_t amount) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_ITEM_SIGN, itemType, data1, data2, amount);
}

void AllianceNetLogic::allianceCancelRequest(uint32_t allianceId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_REQUEST, allianceId);
}

void AllianceNetLogic::allianceCancelInvite(uint32_t playerId) {
    sendMember(M::MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_INVITE, playerId);
}

// The stored member list is not emptied here, unlike the shop and help lists.
void AllianceNetLogic::queryAllianceMemberList(uint32_t allianceId) {
    AllianceMemberListSendVo vo;
    vo.idData = allianceId;
    send(vo);
}

void AllianceNetLogic::queryAllianceRequestList() {
    sendRequestList(AllianceRequestListActionType::MSG_ALLIANCE_REQUEST_LIST_ACTION_MEMBER_QUERY);
}

void AllianceNetLogic::queryAllianceRequestListUser() {
    sendRequestList(AllianceRequestListActionType::MSG_ALLIANCE_REQUEST_LIST_ACTION_USER_QUERY);
}

// Clearing comes before sending, so it cannot wipe the answer; until that answer is in, the stored
// wish list is empty.
void AllianceNetLogic::requestGoodItemSignList() {
    AllianceItemInfoData::getInstance().clear();
    sendItemSign(AllianceItemSignActionType::_QUERY_ITEM_SIGN);
}

void AllianceNetLogic::requestCostRecord() {
    AllianceItemInfoData::getInstance().clearRecord();
    sendItemSign(AllianceItemSignActionType::QUERY_COST_RECORD);
}

void AllianceNetLogic::requestBoughtRecord() {
    AllianceItemInfoData::getInstance().clearBoughtRecord();
    sendItemSign(AllianceItemSignActionType::QUERY_BOUGHT_RECORD);
}

// The four values both select the stored wishes to drop and fill the query's line, so exactly the
// good that was cleared is asked for again. Also runs through the hook for a bought honor good.
void AllianceNetLogic::requestSingleGoodItemSignList(uint32_t itemType, uint32_t data1, uint32_t data2,
                                                     uint32_t packSize) {
    AllianceItemInfoData::getInstance().clearSingleGood(itemType, data1, data2, packSize);
    AllianceItemSignSendVo vo;
    vo.sAction = AllianceItemSignActionType::QUERY_SINGLE_ITEM_SIGN;
    AllianceItemSignVo line;
    line.idItemType = itemType;
    line.nItemData1 = data1;
    line.nItemData2 = data2;
    line.nConfigCount = packSize;
    vo.stInfo.push_back(line);
    send(vo);
}

void AllianceNetLogic::getAllianceStatisticsData(uint32_t allianceId) {
    StatisticsInfoSendVo vo;
    vo.sAction = StatisticsActionType::MSG_STATISTICS_DATA_ACTION_QUERY_ALLIANCE;
    // The field is 64 bits wide and an alliance id 32: the id fills the first half and the second
    // is 0.
    vo.iData = UInt64(allianceId, 0);
    send(vo);
}

void AllianceNetLogic::searchAllianceCheck(const std::string& name) {
    AllianceSearchSendVo vo;
    vo.szName = name;
    send(vo);
}

void AllianceNetLogic::queryAllianceHelpList() {
    AllianceHelpData::getInstance().removeAll();
    AllianceHelpSendVo vo;
    vo.sAction = AllianceHelpActionType::MSG_ALLIANCE_HELP_ACTION_QUERY;
    send(vo);
}

// Leaves the stored help list as it is; only the query for the whole list empties it.
void AllianceNetLogic::doAllianceHelpList(const UInt64& helpId) {
    AllianceHelpSendVo vo;
    vo.sAction = AllianceHelpActionType::MSG_ALLIANCE_HELP_ACTION_HELP;
    vo.i64Data1 = helpId;
    send(vo);
}

// Sets no help id, since the action covers every open request.
void AllianceNetLogic::doAllianceAllHelp() {
    AllianceHelpSendVo vo;
    vo.sAction = AllianceHelpActionType::MSG_ALLIANCE_HELP_ACTION_HELP_ALL;
    send(vo);
}

void AllianceNetLogic::queryAllianceComment(uint32_t allianceId) {
    AllianceQueryCommentSendVo vo;
    vo.i64Data = UInt64(allianceId, 0);
    send(vo);
}

namespace {

// The count is in decoded characters, not bytes: a text of "né" takes 3 bytes in UTF-8 and counts
// as 2.
void sendComment(uint32_t action, const UInt64& target, const std::string& text) {
    AllianceSendCommentSendVo vo;
    vo.sAction = action;
    vo.i64Data = target;
    vo.sCount = static_cast<uint32_t>(Utf8Text::decode(text).size());
    vo.szComment = text;
    send(vo);
}

}  // namespace

void AllianceNetLogic::sendAllianceComment(uint32_t allianceId, const std::string& text) {
    sendComment(AllianceSendCommentActionType::MSG_GAME_COMMENT_WRITE_ACTION_ALLIANCE, UInt64(allianceId, 0),
                text);
}

// A player id is already 64 bits wide and goes through unchanged, where an alliance id has to be
// widened first.
void AllianceNetLogic::sendUserComment(const UInt64& playerId, const std::string& text) {
    sendComment(AllianceSendCommentActionType::MSG_GAME_COMMENT_WRITE_ACTION_USER, playerId, text);
}

// The target is the comment's own id here, not the owner of a board, and no text is needed.
void AllianceNetLogic::delUserComment(const UInt64& commentId) {
    sendComment(AllianceSendCommentActionType::MSG_GAME_COMMENT_WRITE_ACTION_DEL_USER, commentId, {});
}

}  // namespace game
