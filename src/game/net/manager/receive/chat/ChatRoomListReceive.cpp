/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/chat/ChatRoomListReceive.h"

namespace game {

ChatRoomListReceive::ChatRoomListReceive() = default;

}  // namespace game
