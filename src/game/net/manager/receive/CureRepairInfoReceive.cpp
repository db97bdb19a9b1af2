/*
 * Creating this reader runs no code besides the base constructor.
 */
#include "game/net/manager/receive/CureRepairInfoReceive.h"

namespace game {

CureRepairInfoReceive::CureRepairInfoReceive() = default;

}  // namespace game
