/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/TitleOperationReceive.h"

namespace game {

TitleOperationReceive::TitleOperationReceive() = default;

}  // namespace game
