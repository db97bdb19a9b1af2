/*
 * The layout for 5205 is taken from `MapQuerySendVo` once per writer constructed.
 */
#include "game/net/manager/send/MapQuerySend.h"

#include "game/net/vo/send/MapQuerySendVo.h"

namespace game {

MapQuerySend::MapQuerySend() : FieldsSend(MapQuerySendVo().layout()) {}

}  // namespace game
