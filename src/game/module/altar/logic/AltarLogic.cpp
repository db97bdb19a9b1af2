/*
 * Keeps the altar values last received in one instance, made and registered with InterFaceManager
 * on first use, and tells from them whether the altar has ended.
 */
#include "game/module/altar/logic/AltarLogic.h"

#include "game/common/HeartBeat.h"
#include "game/interfaceCore/InterFaceManager.h"

namespace game {

namespace {

std::unique_ptr<AltarLogic>& slot() {
    static std::unique_ptr<AltarLogic> instance;
    return instance;
}

}  // namespace

AltarLogic& AltarLogic::getInstance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new AltarLogic());
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void AltarLogic::resetForTests() {
    slot().reset();
}

// Missing values become 0 instead of keeping old ones: three values set start, end and hero level
// and zero both _pri times.
void AltarLogic::setTimes(const std::vector<uint32_t>& values) {
    auto at = [&](size_t i) { return i < values.size() ? values[i] : 0u; };
    _startTime = at(0);
    _endTime = at(1);
    _heroLev = at(2);
    _priStartTime = at(3);
    _priEndTime = at(4);
}

bool AltarLogic::isActityAltar() const {
    // The clock is divided down from milliseconds to match the end time in seconds.
    return HeartBeat::getInstance().systemDate() / 1000 < int64_t{_endTime};
}

}  // namespace game
