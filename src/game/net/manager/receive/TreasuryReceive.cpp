/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/TreasuryReceive.h"

namespace game {

TreasuryReceive::TreasuryReceive() = default;

}  // namespace game
