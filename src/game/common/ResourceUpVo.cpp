/*
 * Predicts a building's stock from its last report. `calc` turns the player's effect totals into
 * bonuses shared by all instances, `update` derives output per hour and the present stock from
 * them, and `tick` carries the stock on from there. `update` does not call `calc` itself: bonuses
 * not yet computed count as zero, and a later `calc` reaches the hourly output only with the next
 * `update`.
 */
#include "game/common/ResourceUpVo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/common/InformationLogic.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"

namespace game {

namespace {

struct BonusSource {
    uint32_t bit, buildType, increaseEffect, decreaseEffect;
};

// Each row ties one mask bit to a building type and its two effects: `calc(24)`, being 16 + 8,
// refreshes types 8 and 17 and leaves the other types' bonuses as they were.
constexpr BonusSource SOURCES[] = {
    {16, 8, 2018, 2034}, {8, 17, 2019, 2035}, {4, 18, 2020, 2036}, {2, 19, 2021, 2037}, {1, 20, 2022, 2038},
};
constexpr uint32_t ALL_INCREASE_EFFECT = 2039;
constexpr uint32_t ALL_DECREASE_EFFECT = 2040;

// An effect total in percent as ten-thousandths: the sources count in whole
// hundredths of a percent, so rounding only removes binary noise.
int64_t totalOf(uint32_t effect) {
    return std::llround(InformationLogic::getTotalEffevtValue(effect) * 100);
}

uint32_t clampU32(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}

int64_t floorDiv(int64_t a, int64_t b) {
    // Plain division cuts toward zero; this rounds down for negative values too: -7 / 2 gives -4
    // instead of -3.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

void ResourceUpVo::calc(uint32_t mask) {
    for (const auto& source : SOURCES)
        if (mask & source.bit)
            _mHelpValue[source.buildType] =
                Bonus{totalOf(source.increaseEffect), totalOf(source.decreaseEffect)};
    _uat = totalOf(ALL_INCREASE_EFFECT);
    _udt = totalOf(ALL_DECREASE_EFFECT);
    _computed = true;
}

ResourceUpVo::Bonus ResourceUpVo::bonusOf(uint32_t buildType) {
    auto it = _mHelpValue.find(buildType);
    return it == _mHelpValue.end() ? Bonus{} : it->second;
}

void ResourceUpVo::forgetBonuses() {
    _mHelpValue.clear();
    _uat = 0;
    _udt = 0;
    _computed = false;
}

bool ResourceUpVo::update(const ResourceCollectVo& report) {
    id = report.idBuild;
    auto& city = CityData::cityDataFull;
    const BuildDataVo* building = city ? city->getBuildById(id) : nullptr;
    auto store = MyStaticData::current();
    // Level rows are keyed by type x 100 + level, so type 8 at level 12 is row 812.
    auto level =
        building && store ? store->buildUplev.get(int64_t{building->type} * 100 + building->level) : nullptr;
    if (!level) return false;

    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    passTime = static_cast<double>(now - report.nLastCollectTime());
    maxValue = level->effectvalue1;
    // Output per hour = base x (1 + b), b the sum of the bonus fractions, cut to whole units.
    const Bonus bonus = bonusOf(building->type);
    // Increases of 2500 and 500 against a shared decrease of 1000 give b = 2000, which lifts a
    // base of 1000 to 1200 an hour. A b below -10000 would turn the output negative, and the clamp
    // makes that 0.
    const int64_t b = bonus.ua + _uat - bonus.ud - _udt;
    setUpValue(clampU32(floorDiv(int64_t{level->effectvalue2} * (10000 + b), 10000)));
    // 90 seconds at 1200 an hour make 30 units on top of the reported amount. The sum is not held
    // to `maxValue` here; the next `tick` does that.
    const int64_t produced = floorDiv((now - int64_t{report.nLastUpdateTime()}) * _upValue, 3600);
    _currentValue = clampU32(int64_t{report.nRecoverData} + produced);
    _stop = false;
    return true;
}

double ResourceUpVo::tick(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) {
        // An hour is CARRY_UNIT microseconds and yields `upValue` units, so
        // whole hours count apart and the rest stays within 64 bits.
        const auto us = static_cast<uint64_t>(std::min(std::round(seconds * 1e6), 1e17));
        const uint64_t hours = us / CARRY_UNIT;
        // At 1200 an hour, one second leaves a carry of 1.2e9 and no unit; the third such tick
        // reaches 3.6e9, which counts one unit and brings the carry back to 0.
        const uint64_t partial = _upValue * (us % CARRY_UNIT) + _carry;
        const uint64_t units = uint64_t{_upValue} * hours + partial / CARRY_UNIT;
        _carry = partial % CARRY_UNIT;
        _currentValue = static_cast<uint32_t>(
            std::min<uint64_t>(uint64_t{_currentValue} + units, std::numeric_limits<uint32_t>::max()));
    }
    // Checked even when no time was added, so a stock that `update` set above the capacity is cut
    // here as well.
    if (_currentValue >= maxValue) {
        _currentValue = maxValue;
        _stop = true;
    }
    passTime += seconds;
    return passTime;
}

}  // namespace game
