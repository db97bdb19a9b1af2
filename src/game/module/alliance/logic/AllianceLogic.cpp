#include "game/module/alliance/logic/AllianceLogic.h"

#include "game/module/alliance/logic/AllianceNetLogic.h"

namespace game {

void AllianceLogic::queryAllianceComment() {
    AllianceNetLogic::queryAllianceComment(allianceId);
}

}  // namespace game
