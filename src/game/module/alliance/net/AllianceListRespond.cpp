#include "game/module/alliance/net/AllianceListRespond.h"

namespace game {

AllianceListRespondReceive::AllianceListRespondReceive() = default;

}  // namespace game
