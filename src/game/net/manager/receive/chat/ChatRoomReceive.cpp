/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/chat/ChatRoomReceive.h"

namespace game {

ChatRoomReceive::ChatRoomReceive() = default;

}  // namespace game
