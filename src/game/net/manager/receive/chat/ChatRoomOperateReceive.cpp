/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/chat/ChatRoomOperateReceive.h"

namespace game {

ChatRoomOperateReceive::ChatRoomOperateReceive() = default;

}  // namespace game
