/*
 * Asks about another player by sending one record whose action selects the topic, all through the
 * same helper. No result is returned, since the calls end once the record is handed to the send
 * manager.
 */
#include "game/module/hero/logic/UserProfileNetLogic.h"

#include "game/module/hero/net/UserProfile.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = UserProfileActionType;

void query(uint32_t action, const UInt64& target) {
    UserProfileSendVo vo;
    vo.sAction = action;
    vo.idTarget = target;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void UserProfileNetLogic::queryMailInfo(uint32_t playerId) {
    query(A::MSG_GAME_USER_PROFILE_ACTION_QUERY_MAIL_INFO, UInt64(playerId, 0));
}

void UserProfileNetLogic::queryGraveyard(uint32_t playerId) {
    query(A::MSG_GAME_USER_PROFILE_ACTION_QUERY_GRAVEYARD, UInt64(playerId, 0));
}

// Takes the full 64-bit id, while the other two widen a 32-bit one with a zero half.
void UserProfileNetLogic::queryHero(const UInt64& playerId) {
    query(A::MSG_GAME_USER_PROFILE_ACTION_QUERY_HERO, playerId);
}

}  // namespace game
