/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/NewPlayerCardReceive.h"

namespace game {

NewPlayerCardReceive::NewPlayerCardReceive() = default;

}  // namespace game
