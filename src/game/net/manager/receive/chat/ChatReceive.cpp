/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/chat/ChatReceive.h"

namespace game {

ChatReceive::ChatReceive() = default;

}  // namespace game
