/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/TechInfoReceive.h"

namespace game {

TechInfoReceive::TechInfoReceive() = default;

}  // namespace game
