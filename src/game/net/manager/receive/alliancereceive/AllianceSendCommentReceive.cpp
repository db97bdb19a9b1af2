/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceSendCommentReceive.h"

namespace game {

AllianceSendCommentReceive::AllianceSendCommentReceive() = default;

}  // namespace game
