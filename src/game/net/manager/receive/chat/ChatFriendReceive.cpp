/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/chat/ChatFriendReceive.h"

namespace game {

ChatFriendReceive::ChatFriendReceive() = default;

}  // namespace game
