/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/TopEffectReceive.h"

namespace game {

TopEffectReceive::TopEffectReceive() = default;

}  // namespace game
