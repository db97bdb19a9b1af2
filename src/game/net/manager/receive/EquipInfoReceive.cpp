/*
 * Construction needs no step beyond that of the base reader.
 */
#include "game/net/manager/receive/EquipInfoReceive.h"

namespace game {

EquipInfoReceive::EquipInfoReceive() = default;

}  // namespace game
