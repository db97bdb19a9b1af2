/*
 * Turns the three troop orders into one kind of request, which differs only in its action number
 * and goes out through the shared send manager.
 */
#include "game/module/barback/logic/BarbackNetLogic.h"

#include "game/module/barback/net/ArmyInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

// The record can carry a list, but each order adds exactly one entry, so its count goes out as 1.
void send(uint32_t action, uint32_t armyType, int32_t number) {
    ArmyInfoSendVo vo;
    vo.sAction = action;
    vo.stArmyInfo.emplace_back(armyType, number);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void BarbackNetLogic::trainingArmy(uint32_t armyType, int32_t number) {
    send(ArmyInfoActionType::MSG_ARMY_INFO_ACTION_TRAINING, armyType, number);
}

void BarbackNetLogic::trainingArmyImmediately(uint32_t armyType, int32_t number) {
    send(ArmyInfoActionType::MSG_ARMY_INFO_ACTION_TRAINING_IMMEDIATELY, armyType, number);
}

void BarbackNetLogic::disbandArmy(uint32_t armyType, int32_t number) {
    send(ArmyInfoActionType::MSG_ARMY_INFO_ACTION_DISBAND, armyType, number);
}

}  // namespace game
