/*
 * Builds a request record for each activity query and hands it to the send manager; answers arrive
 * through the message readers, not as return values. Fields a query doesn't use keep the record's
 * defaults.
 */
#include "game/module/activitys/logic/ActivityNetLogic.h"

#include "game/module/activitys/net/ActivityRank.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void send(SendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void ActivityNetLogic::requsetOnlineAllActivityTime() {
    ActivityTimeSendVo vo;
    vo.sAction = ActivityTimeActionType::QUERY_STARTED_ACTIVITIES;
    send(vo);
}

void ActivityNetLogic::queryActivityData(uint32_t activityType) {
    ActivityTimeSendVo vo;
    vo.sAction = ActivityTimeActionType::QUERY_ACTIVITY_SCHEME;
    ActivityTimeVo entry;
    entry.nType = activityType;
    // The count sent is taken from this list, so it is 1 here and 0 in the query for all
    // activities.
    vo.vos.push_back(entry);
    send(vo);
}

// ActivityRankReceive calls this too, passing a period's begin as the end time of the one before
// it.
void ActivityNetLogic::queryActivityHistoryRank(uint32_t activityType, uint32_t endTime) {
    ActivityRankSendVo vo;
    vo.sAction = ActivityRankActionType::QUERY_TOPLIST;
    vo.nActivityType = activityType;
    vo.nEndTime = endTime;
    send(vo);
}

void ActivityNetLogic::queryActivityAllianceRank(uint32_t activityType) {
    ActivityRankSendVo vo;
    vo.sAction = ActivityRankActionType::QUERY_ALLIANCE_MEM_LIST;
    vo.nActivityType = activityType;
    send(vo);
}

void ActivityNetLogic::queryActivityHistoryPrize(UInt64 prizeId) {
    ActivityRankSendVo vo;
    vo.sAction = ActivityRankActionType::QUERY_PRIZE;
    vo.i64Param = prizeId;
    send(vo);
}

}  // namespace game
