/*
 * Ties this request to ALLIANCE_SEARCH_INFO; player search uses PLAYER_SEARCH instead.
 */
#include "game/net/vo/send/allianceSendVo/AllianceSearchSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceSearchSendVo::AllianceSearchSendVo() : ActionSendVo(Protocol::ALLIANCE_SEARCH_INFO) {}

}  // namespace game
