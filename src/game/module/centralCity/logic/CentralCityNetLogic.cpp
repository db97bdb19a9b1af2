/*
 * Turns a rename of the player or the hero into one request record and hands it to the send
 * manager. Both entry points share one helper and differ in the action code alone; the name is
 * passed on unchecked.
 */
#include "game/module/centralCity/logic/CentralCityNetLogic.h"

#include "game/module/centralCity/net/CentralCity.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void send(uint32_t action, const std::string& name) {
    CentralCitySendVo vo;
    vo.action = static_cast<int32_t>(action);
    vo.name = name;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void CentralCityNetLogic::ChangePlayerName(const std::string& name) {
    send(CentralCityActionType::MSG_CHANGE_NAME_ACTION_TYPE_USER, name);
}

void CentralCityNetLogic::ChangeHeroName(const std::string& name) {
    send(CentralCityActionType::MSG_CHANGE_NAME_ACTION_TYPE_HERO, name);
}

}  // namespace game
