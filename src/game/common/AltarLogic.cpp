/*
 * Keeps the five altar values in one instance and turns the award level into award amounts. The
 * first getInstance call builds the instance, registers it with InterFaceManager and gives
 * InformationLogic the function through which its totals reach these awards. setTimes replaces all
 * five values at once, and dataDispose clears them by passing an empty list.
 */
#include "game/common/AltarLogic.h"

#include "engine/utils/StringUtils.h"
#include "game/common/InformationLogic.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/CommUtil.h"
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
        InformationLogic::setAwardSource([](uint32_t effect) {
            // The award is held in hundredths of a percent, as the buffs are.
            return double(AltarLogic::getInstance().getTotalEffevtValue(effect)) / 100;
        });
    }
    return *instance;
}

// The source has to go together with the instance: its lambda calls getInstance, so a source left
// in place would build the instance again at the next total.
void AltarLogic::resetForTests() {
    slot().reset();
    InformationLogic::setAwardSource({});
}

void AltarLogic::setTimes(const std::vector<uint32_t>& values) {
    auto at = [&](size_t i) { return i < values.size() ? values[i] : 0u; };
    _startTime = at(0);
    _endTime = at(1);
    _heroLev = at(2);
    _priStartTime = at(3);
    _priEndTime = at(4);
}

bool AltarLogic::isActityAltar() const {
    // The clock comes in milliseconds. With an end of 100, a clock of 99999 gives 99 and is
    // active, 100000 gives 100 and is not.
    return HeartBeat::getInstance().systemDate() / 1000 < int64_t{_endTime};
}

int64_t AltarLogic::getTotalEffevtValue(uint32_t effect) const {
    if (_heroLev == 0) return 0;
    auto data = MyStaticData::current();
    if (!data) return 0;
    constexpr uint32_t RANGE_ROW = 7;  // its `param` is the upper bound, not an award
    for (int64_t id = FIRST_AWARD_ROW; id <= LAST_AWARD_ROW; ++id) {
        if (!CommUtil::operateNumb(_heroLev, id)) continue;
        const auto row = data->systemComm.get(id);
        // The first row that accepts the level ends the search, even when it is absent or a range
        // row; later ids are not tried.
        if (!row || row->type == RANGE_ROW) return 0;
        int64_t sum = 0;
        for (const auto& entry : CommUtil::splitBox(row->param)) {
            // Short or non-numeric entries are skipped, and repeated entries add up: 500 and 250
            // for one effect give 750, which the award source passes on as 7.5.
            if (entry.size() < 2) continue;
            const auto effectId = engine::StringUtils::wholeNumber<int64_t>(entry[0]);
            const auto amount = engine::StringUtils::wholeNumber<int64_t>(entry[1]);
            if (effectId && amount && *effectId == int64_t(effect)) sum += *amount;
        }
        return sum;
    }
    return 0;
}

}  // namespace game
