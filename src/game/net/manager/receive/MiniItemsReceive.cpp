/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/MiniItemsReceive.h"

namespace game {

MiniItemsReceive::MiniItemsReceive() = default;

}  // namespace game
