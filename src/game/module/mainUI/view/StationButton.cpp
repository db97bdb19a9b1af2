#include "game/module/mainUI/view/StationButton.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/playerstate/SmallAction.h"

namespace game {

namespace {

// The station state belongs to the account.
class StationDispose : public IDataDispose {
public:
    void dataDispose() override { StationButton::clearStation(); }
};

}  // namespace

StationButton::StationButton() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void StationButton::setStation(uint32_t newState, uint32_t newEndTime, uint32_t newStartTime) {
    // Held for the process; the registry skips an object already registered.
    static auto* dispose = new StationDispose();
    InterFaceManager::getInstance().add(dispose);
    state = newState;
    endTime = newEndTime;
    startTime = newStartTime;
}

}  // namespace game
