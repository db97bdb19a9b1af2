/*
 * Starts a player search: hands the filled request to the send manager and marks a new search in
 * the store where `SearchUserRecive` files the players found.
 */
#include "game/common/PlayNetLogic.h"

#include "game/common/SearchUser.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void PlayNetLogic::queryUserNameInfo(const std::string& userName, uint32_t rang) {
    SearchUserSendVo vo;
    vo.szName = userName;
    vo.rang = rang;
    SendActionManager::getInstance().sendMsgVo(vo);
    SearchPlayInfoData::getInstance().newSearch();
}

}  // namespace game
