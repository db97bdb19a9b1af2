/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/UserCommentReadReceive.h"

namespace game {

UserCommentReadReceive::UserCommentReadReceive() = default;

}  // namespace game
