#include "game/module/alliance/logic/AllianceNetLogic.h"

#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void AllianceNetLogic::requestSingleGoodItemSignList(uint32_t itemType, uint32_t data1, uint32_t data2,
                                                     uint32_t packSize) {
    AllianceItemInfoData::getInstance().clearSingleGood(itemType, data1, data2, packSize);
    AllianceItemSignSendVo vo;
    vo.sAction = AllianceItemSignActionType::QUERY_SINGLE_GOOD;
    AllianceItemSignVo line;
    line.idItemType = itemType;
    line.nItemData1 = data1;
    line.nItemData2 = data2;
    line.nConfigCount = packSize;
    vo.stInfo.push_back(line);
    SendActionManager::getInstance().sendMsgVo(vo);
}

void AllianceNetLogic::getAllianceStatisticsData(uint32_t allianceId) {
    StatisticsInfoSendVo vo;
    vo.sAction = StatisticsActionType::MSG_STATISTICS_DATA_ACTION_QUERY_ALLIANCE;
    vo.iData = UInt64(allianceId, 0);
    SendActionManager::getInstance().sendMsgVo(vo);
}

namespace {

void sendMember(uint32_t action, uint32_t id) {
    AllianceMemberSendVo vo;
    vo.sAction = action;
    vo.id = id;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void AllianceNetLogic::inviteAlliance(uint32_t playerId) {
    sendMember(AllianceMemberActionType::INVITE, playerId);
}

void AllianceNetLogic::requestAlliance(uint32_t allianceId) {
    sendMember(AllianceMemberActionType::APPLY, allianceId);
}

void AllianceNetLogic::allianceMainList() {
    AllianceMainSendVo vo;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
