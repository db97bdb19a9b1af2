/*
 * The constructor is defaulted, since there are no members to fill.
 */
#include "game/net/manager/receive/ItemInfoReceive.h"

namespace game {

ItemInfoReceive::ItemInfoReceive() = default;

}  // namespace game
