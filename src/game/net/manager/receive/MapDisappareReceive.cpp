/*
 * Contains a defaulted constructor only, without any registration or setup.
 */
#include "game/net/manager/receive/MapDisappareReceive.h"

namespace game {

MapDisappareReceive::MapDisappareReceive() = default;

}  // namespace game
