/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceMemberListReceive.h"

namespace game {

AllianceMemberListReceive::AllianceMemberListReceive() = default;

}  // namespace game
