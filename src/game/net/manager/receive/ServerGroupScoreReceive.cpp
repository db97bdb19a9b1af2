/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/ServerGroupScoreReceive.h"

namespace game {

ServerGroupScoreReceive::ServerGroupScoreReceive() = default;

}  // namespace game
