/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceGiftReceive.h"

namespace game {

AllianceGiftReceive::AllianceGiftReceive() = default;

}  // namespace game
