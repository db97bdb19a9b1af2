/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/PrisonInfoReceive.h"

namespace game {

PrisonInfoReceive::PrisonInfoReceive() = default;

}  // namespace game
