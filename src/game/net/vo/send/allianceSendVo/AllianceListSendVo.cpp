/*
 * Ties this request to ALLIANCE_LIST; alliance search has its own id, ALLIANCE_SEARCH_INFO.
 */
#include "game/net/vo/send/allianceSendVo/AllianceListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceListSendVo::AllianceListSendVo() : ActionSendVo(Protocol::ALLIANCE_LIST) {}

}  // namespace game
