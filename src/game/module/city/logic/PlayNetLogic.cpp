#include "game/module/city/logic/PlayNetLogic.h"

#include "game/data/datas/SearchPlayInfoData.h"
#include "game/module/chat/net/SearchUser.h"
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
