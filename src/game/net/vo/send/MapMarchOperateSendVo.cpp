/*
 * Ties this request to MAP_MARCH_OPERATE; map queries go under MAP_QUERY instead.
 */
#include "game/net/vo/send/MapMarchOperateSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MapMarchOperateSendVo::MapMarchOperateSendVo() : ActionSendVo(Protocol::MAP_MARCH_OPERATE) {}

}  // namespace game
