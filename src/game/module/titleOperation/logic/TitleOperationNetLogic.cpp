/*
 * Turns each title request into a TitleOperationSendVo, an action with up to two ids, and hands it
 * to SendActionManager. Nothing comes back to the caller; the answers arrive through
 * TitleOperationReceive.
 */
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"

#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = TitleOperationActionType;

// The action decides what the ids mean: idData1 is the city for a grant or a deprive but the title
// for a single-title query. An id left out goes as 0.
void send(uint32_t action, uint32_t idData1 = 0, uint32_t idData2 = 0) {
    TitleOperationSendVo vo;
    vo.sAction = action;
    vo.idData1 = idData1;
    vo.idData2 = idData2;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void TitleOperationNetLogic::quertTitle() {
    send(A::MSG_TITLE_ACTION_TYPE_QUERY);
}

void TitleOperationNetLogic::giveTitle(uint32_t cityId, uint32_t titleId) {
    send(A::MSG_TITLE_ACTION_TYPE_GIVE, cityId, titleId);
}

void TitleOperationNetLogic::depriveTitle(uint32_t cityId) {
    send(A::MSG_TITLE_ACTION_TYPE_DEPRIVE, cityId);
}

void TitleOperationNetLogic::giveOtherTitle(uint32_t cityId, uint32_t formerHolderId) {
    send(A::MSG_TITLE_ACTION_TYPE_GIVE_OTHER, cityId, formerHolderId);
}

void TitleOperationNetLogic::quertTitleInfo(uint32_t titleId) {
    send(A::MSG_TITLE_ACTION_TYPE_QUERY_TITLE, titleId);
}

}  // namespace game
