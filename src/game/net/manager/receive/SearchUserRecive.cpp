/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/SearchUserRecive.h"

namespace game {

SearchUserRecive::SearchUserRecive() = default;

}  // namespace game
