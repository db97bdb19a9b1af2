/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/VipInfoReceive.h"

namespace game {

VipInfoReceive::VipInfoReceive() = default;

}  // namespace game
