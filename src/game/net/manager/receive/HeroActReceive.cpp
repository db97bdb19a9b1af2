/*
 * Supplies the defaulted constructor; the class declares no further state.
 */
#include "game/net/manager/receive/HeroActReceive.h"

namespace game {

HeroActReceive::HeroActReceive() = default;

}  // namespace game
