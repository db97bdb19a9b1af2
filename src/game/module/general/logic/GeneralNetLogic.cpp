/*
 * Turns each action on a general into a request record and hands it to SendActionManager. Actions
 * on one general start from `record`, add the fields that action uses and leave through `send`;
 * the list query and the hold-on actions fill record types of their own. Nothing is returned, so
 * callers learn the outcome from the reply.
 */
#include "game/module/general/logic/GeneralNetLogic.h"

#include "game/core/playerstate/SmallAction.h"
#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = GeneralsInfoActionType;

// Starts a request with its action and general; without an id the field goes out as the default
// UInt64.
GeneralsInfoSendVo record(uint32_t action, const UInt64& generalId = UInt64()) {
    GeneralsInfoSendVo vo;
    vo.sAction = action;
    vo.i64WarriorID = generalId;
    return vo;
}

void send(GeneralsInfoSendVo vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void GeneralNetLogic::queryGeneralList() {
    GeneralsListSendVo vo;
    vo.sAction = GeneralsListActionType::MSG_GAME_WARRIOR_LIST_ACTION_QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void GeneralNetLogic::queryGeneral(uint32_t ownerId, const UInt64& generalId) {
    GeneralsInfoSendVo vo = record(A::MSG_GAME_WARRIOR_ACTION_QUERY, generalId);
    // The owner id has 32 bits but the field is 64 bits wide, so the other half is given as 0.
    vo.idOnwer = UInt64(ownerId, 0);
    send(vo);
}

void GeneralNetLogic::composeGeneral(uint32_t generalType) {
    GeneralsInfoSendVo vo = record(A::MSG_GAME_WARRIOR_ACTION_COMPOSE);
    // The general does not exist yet, so it is named by its type and no instance id is set.
    vo.idWarrior = generalType;
    send(vo);
}

void GeneralNetLogic::decomposeGeneral(const UInt64& generalId) {
    send(record(A::MSG_GAME_WARRIOR_ACTION_DECOMPOSE, generalId));
}

void GeneralNetLogic::reviveGeneral(const UInt64& generalId) {
    send(record(A::MSG_GAME_WARRIOR_ACTION_REVIVE, generalId));
}

void GeneralNetLogic::defenseGeneral(const UInt64& generalId) {
    send(record(A::MSG_GAME_WARRIOR_ACTION_DEFENSE, generalId));
}

void GeneralNetLogic::starLevUpGeneral(const UInt64& generalId) {
    send(record(A::MSG_GAME_WARRIOR_ACTION_STAR_LEV_UP, generalId));
}

// Withdraws the general from its station; the request it sends is DEFENSE_CANCEL, and no general
// is deleted.
void GeneralNetLogic::delGeneralList(const UInt64& generalId) {
    send(record(A::MSG_GAME_WARRIOR_ACTION_DEFENSE_CANCEL, generalId));
}

void GeneralNetLogic::rewardGeneral(const UInt64& generalId, uint32_t money) {
    GeneralsInfoSendVo vo = record(A::MSG_GAME_WARRIOR_ACTION_REWARD, generalId);
    vo.nData1 = money;
    send(vo);
}

// Here `nData1` carries an item count, while rewardGeneral uses the same field for money; the
// action tells the server which one it is.
void GeneralNetLogic::addExpGeneral(const UInt64& generalId, const UInt64& itemId, uint32_t count) {
    GeneralsInfoSendVo vo = record(A::MSG_GAME_WARRIOR_ACTION_ADD_EXP, generalId);
    vo.i64Data1 = itemId;
    vo.nData1 = count;
    send(vo);
}

// Hold-on actions travel in the small-action message, so they bypass `record` and name no general.
void GeneralNetLogic::queryHoldOn() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void GeneralNetLogic::holdOn() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_WARRIOR_HOLD_ON;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void GeneralNetLogic::cancelHoldOn() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_CANCEL;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
