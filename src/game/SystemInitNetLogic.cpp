/*
 * Turns each start-up request into one outgoing message or a call to the module that owns it. The
 * plain requests share the small helpers below, which fill in an action number and pass the
 * message to SendActionManager. Nothing is returned here. Some requests first reset shared client
 * state, and the alliance ones depend on the player data already being in CityData.
 */
#include "game/SystemInitNetLogic.h"

#include "game/core/playerstate/CityResourceInfo.h"
#include "game/data/CityData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/type/ShopType.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/city/net/GameTips.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/hero/logic/SkillNetLogic.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/map/city/logic/NoobStepRequest.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/SystemInitComplete.h"
#include "game/net/shop/ShopNetLogic.h"

namespace game {

namespace {

void send(SendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

// For requests that differ only in their action number and carry no other data set here.
void sendSystem(uint32_t action) {
    SystemInitCompleteSendVo vo(action);
    send(vo);
}

// Vo needs a default constructor and a writable sAction; its other fields keep their defaults.
template <typename Vo>
void sendAction(uint32_t action) {
    Vo vo;
    vo.sAction = action;
    send(vo);
}

// Gives 0 both when no player is loaded and when the player has no alliance, so callers need a
// single test.
uint32_t allianceId() {
    return CityData::player ? CityData::player->allianceId : 0;
}

}  // namespace

void SystemInitNetLogic::requestHeartBeat() {
    sendHeartBeat();
}

void SystemInitNetLogic::cityInitComplete() {
    sendSystem(SystemInitCompleteActionType::INIT_COMPLETE);
}

void SystemInitNetLogic::requestMarkData() {
    sendSystem(SystemInitCompleteActionType::GET_MARK_DATA);
}

void SystemInitNetLogic::getHeroInfo() {
    HeroInfoSendVo vo;
    send(vo);
}

void SystemInitNetLogic::requestItemList() {
    sendSystem(SystemInitCompleteActionType::REQ_ITEMLIST);
}

void SystemInitNetLogic::getAllResource() {
    CityResourceInfoSendVo vo(ResourceInfoActionType::QUERY);
    send(vo);
}

void SystemInitNetLogic::getAllQueue() {
    sendSystem(SystemInitCompleteActionType::GET_ALL_QUEUE);
}

void SystemInitNetLogic::requestShopList() {
    ShopNetLogic::requestGoodsListByShopType(ShopType::SHOP_ENUM_VAS);
}

void SystemInitNetLogic::requestSkillList() {
    SkillNetLogic::requestSkills();
}

void SystemInitNetLogic::requestItemAddList() {
    sendSystem(SystemInitCompleteActionType::GET_ITEM_ADD_EFFECT);
}

void SystemInitNetLogic::requestTech() {
    AcademyLogic::getTechAllInfo();
}

void SystemInitNetLogic::requsetAllianceHelp() {
    // Leaving before removeAll means that a player without an alliance sends nothing and the help
    // list stays untouched.
    if (allianceId() == 0) return;
    // Emptied before the request goes out, so old entries don't linger while the answer is
    // awaited.
    AllianceHelpData::getInstance().removeAll();
    sendAction<AllianceHelpSendVo>(1);
}

void SystemInitNetLogic::requestActivity() {
    // A new city start frees the history walk whose reply a dropped connection lost.
    ActivityData::getInstance().HaveRequst = -1;
    ActivityNetLogic::requsetOnlineAllActivityTime();
}

void SystemInitNetLogic::getResourceCollect() {
    ResourceCollectSendVo vo;
    vo.sAction = ResourceCollectActionType::MSG_RESOURCE_COLLECT_ACTION_ASK_SYN;
    send(vo);
}

void SystemInitNetLogic::requestGameTips() {
    sendAction<GameTipsSendVo>(1);
}

void SystemInitNetLogic::chatRequest() {
    // World chat is asked for first because it needs no alliance; the check below ends the method
    // for players without one.
    ChatNetLogic::queryWorld();
    if (allianceId() == 0) return;
    // A new city start frees the alliance history that a lost answer held.
    ChatData::getInstance().sending = false;
    ChatNetLogic::queryAlliance(1);
}

void SystemInitNetLogic::requestNoob() {
    NoobStepRequest::request();
}

}  // namespace game
