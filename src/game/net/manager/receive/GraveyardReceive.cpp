/*
 * The defaulted constructor leaves all the setup to the base.
 */
#include "game/net/manager/receive/GraveyardReceive.h"

namespace game {

GraveyardReceive::GraveyardReceive() = default;

}  // namespace game
