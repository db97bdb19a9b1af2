/*
 * Ties this request to MAP_QUERY; march operations go under MAP_MARCH_OPERATE instead.
 */
#include "game/net/vo/send/MapQuerySendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MapQuerySendVo::MapQuerySendVo() : ActionSendVo(Protocol::MAP_QUERY) {}

}  // namespace game
