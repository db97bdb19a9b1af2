#include "game/module/dayLogin/logic/DayLoginLogic.h"

#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"

namespace game {

namespace {

constexpr uint32_t SIGN_IN_STEP = 28;

}  // namespace

bool DayLoginLogic::claimable() {
    const auto& day7 = DayLoginData::getInstance().dayData7;
    return day7 && day7->state == DayLoginData::RECEIVE_STATE;
}

void DayLoginLogic::autoShow() {
    if (NoobData::index >= NoobData::OVER) {
        if (autoFlag || !claimable() || !openDialog) return;
        autoFlag = true;
        openDialog();
    } else if (NoobData::index == SIGN_IN_STEP) {
        if (claimable() && openDialog)
            openDialog();
        else
            NoobManager::getInstance().finishStep(NoobData::stepName(SIGN_IN_STEP));
    }
}

}  // namespace game
