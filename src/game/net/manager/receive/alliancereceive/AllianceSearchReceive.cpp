/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/alliancereceive/AllianceSearchReceive.h"

namespace game {

AllianceSearchReceive::AllianceSearchReceive() = default;

}  // namespace game
