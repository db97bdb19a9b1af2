#include "game/data/datas/StationData.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"

namespace game {

namespace {

// The station state belongs to the account.
class StationDispose : public IDataDispose {
public:
    void dataDispose() override { StationData::clearStation(); }
};

}  // namespace

void StationData::setStation(uint32_t newState, uint32_t newEndTime, uint32_t newStartTime) {
    // Held for the process; the registry skips an object already registered.
    static auto* dispose = new StationDispose();
    InterFaceManager::getInstance().add(dispose);
    state = newState;
    endTime = newEndTime;
    startTime = newStartTime;
}

}  // namespace game
