#include "game/module/alliance/net/AllianceSearch.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceSearchSendVo::AllianceSearchSendVo() : ActionSendVo(Protocol::ALLIANCE_SEARCH_INFO) {}

AllianceSearchReceive::AllianceSearchReceive() = default;

}  // namespace game
