/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceQueryCommentReceive.h"

namespace game {

AllianceQueryCommentReceive::AllianceQueryCommentReceive() = default;

}  // namespace game
