/*
 * Only the base part is initialised when this reader is created.
 */
#include "game/net/manager/receive/HeroInfoReceive.h"

namespace game {

HeroInfoReceive::HeroInfoReceive() = default;

}  // namespace game
