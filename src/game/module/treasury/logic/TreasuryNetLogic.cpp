/*
 * Packs the bank's query, deposit and take-out requests into TreasurySendVo records and sends them
 * through SendActionManager. TreasuryReceive handles the answers.
 */
#include "game/module/treasury/logic/TreasuryNetLogic.h"

#include "game/module/treasury/net/Treasury.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

// The query leaves plan and amount at 0, and a take-out names only the plan, so no partial amount
// can be asked for.
void send(uint32_t action, uint32_t planId = 0, int32_t amount = 0) {
    TreasurySendVo vo;
    vo.sAction = action;
    vo.idData = planId;
    vo.nData = amount;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void TreasuryNetLogic::requestDate() {
    send(TreasuryActionType::QUERY);
}

void TreasuryNetLogic::push(uint32_t planId, int32_t amount) {
    send(TreasuryActionType::PUSH, planId, amount);
}

void TreasuryNetLogic::getOutTypeOne(uint32_t planId) {
    send(TreasuryActionType::GET_OUT, planId);
}

void TreasuryNetLogic::getOutTypeTwo(uint32_t planId) {
    send(TreasuryActionType::GET_OUT_CONFIRMED, planId);
}

}  // namespace game
