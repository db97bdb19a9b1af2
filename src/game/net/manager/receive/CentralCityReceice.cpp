/*
 * Construction is left entirely to the base and adds nothing.
 */
#include "game/net/manager/receive/CentralCityReceice.h"

namespace game {

CentralCityReceice::CentralCityReceice() = default;

}  // namespace game
