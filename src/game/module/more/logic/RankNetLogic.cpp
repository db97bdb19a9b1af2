/*
 * Each request fills a fresh record and hands it to the send manager. Ranking queries all pass
 * through `queryRankTopList`, while the error report and signature share `sendMiniItems` and
 * differ only in their action.
 */
#include "game/module/more/logic/RankNetLogic.h"

#include "game/common/MiniItems.h"
#include "game/data/CityData.h"
#include "game/module/more/net/NewPlayerCard.h"
#include "game/module/more/net/RankTopList.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void sendMiniItems(uint32_t action, const std::string& text) {
    MiniItemsSendVo vo;
    vo.sAction = action;
    vo.szContent = text;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void RankNetLogic::queryRankTopList(uint32_t rankingId) {
    RankTopListSendVo vo;
    vo.sAction = rankingId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void RankNetLogic::queryUserAllTopList() {
    // The overview code travels in the same action field as a single ranking's id, so one sender
    // serves both.
    queryRankTopList(RankTopListActionType::MSG_TOPLIST_ACTION_USER_ALL_TOPLIST);
}

void RankNetLogic::queryAllianceAllTopList() {
    queryRankTopList(RankTopListActionType::MSG_TOPLIST_ACTION_ALLIANCE_ALL_TOPLIST);
}

void RankNetLogic::errorSend(const std::string& text) {
    sendMiniItems(MiniItemsActionType::ACTION_REPORT_WRITE, text);
}

void RankNetLogic::changeSign(const std::string& text) {
    sendMiniItems(MiniItemsActionType::ACTION_SIGNATURE_SET, text);
}

void RankNetLogic::changeCode(const std::string& code) {
    NewPlayerCardSendVo vo;
    vo.sAction = NewPlayerCardSendVo::REDEEM;
    // `idUser` carries the city id and `idAccount` the player's id. Either is 0 while its data is
    // absent, and the request is still sent.
    vo.idUser = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    vo.idAccount = CityData::player ? CityData::player->id : 0;
    vo.szCard = code;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
