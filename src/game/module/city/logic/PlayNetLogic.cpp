/*
 * Hands a user-name search to ChatNetLogic with both arguments unchanged.
 */
#include "game/module/city/logic/PlayNetLogic.h"

#include "game/module/chat/logic/ChatNetLogic.h"

namespace game {

void PlayNetLogic::queryUserNameInfo(const std::string& userName, uint32_t rang) {
    ChatNetLogic::searchUserName(userName, rang);
}

}  // namespace game
