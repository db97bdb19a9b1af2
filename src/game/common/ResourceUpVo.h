#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/vo/ResourceCollectVo.h"
#include "game/net/core/UInt64.h"

namespace game {

// The running prediction of what one production building holds, advanced
// second by second between the server's reports, up to its capacity.
// Production is counted exactly: the part of a unit not yet counted is kept
// as output-per-hour x microseconds, so no rounding drift builds up over ticks.
class ResourceUpVo {
public:
    // A building type's output bonuses, in ten-thousandths (25 % = 2500).
    struct Bonus {
        int64_t ua = 0;  // output increase
        int64_t ud = 0;  // output decrease
    };

    // Mask bits of `calc`: manor 16, farm 8, lumber mill 4, quarry 2, mine 1.
    static constexpr uint32_t ALL = 31;

    // Recomputes the bonuses of the building types whose bit is set, and
    // always the two shared ones, from the player's effect totals.
    static void calc(uint32_t mask);
    // The bonuses of a building type; zero for a type `calc` has not filled.
    static Bonus bonusOf(uint32_t buildType);
    // The shared increase ("uat") and decrease ("udt") of all output.
    static int64_t allIncrease() { return _uat; }
    static int64_t allDecrease() { return _udt; }
    // Whether `calc` has run since the bonuses were last forgotten.
    static bool bonusesComputed() { return _computed; }
    // Drops every bonus: they are the player's, and a logout ends that player.
    static void forgetBonuses();

    UInt64 id;
    uint32_t maxValue = 0;  // the most the building holds
    double passTime = 0;    // seconds since the last collection

    // Starts the prediction anew from a report; false (and nothing else
    // changed but the id) when the building or its level row is missing.
    bool update(const ResourceCollectVo& report);
    // Advances by `seconds` and returns the new `passTime`.
    double tick(double seconds);
    void waitStop() { _stop = false; }

    uint32_t currentValue() const { return _currentValue; }
    bool stop() const { return _stop; }
    std::string idBuild() const { return id.toString(); }
    // Output per hour; also sets the income per second (`upValue` / 3600).
    uint32_t upValue() const { return _upValue; }
    void setUpValue(uint32_t value) { _upValue = value; }
    double sIncome() const { return _upValue / 3600.0; }
    // The produced fraction of a unit not yet counted, in [0, 1).
    double mHelpPoint() const { return static_cast<double>(_carry) / CARRY_UNIT; }

private:
    // Microseconds in an hour: output-per-hour x microseconds makes one unit per CARRY_UNIT.
    static constexpr uint64_t CARRY_UNIT = 3600ull * 1000000ull;

    static inline std::map<uint32_t, Bonus> _mHelpValue;
    static inline int64_t _uat = 0;
    static inline int64_t _udt = 0;
    static inline bool _computed = false;

    uint32_t _currentValue = 0;
    uint32_t _upValue = 0;
    uint64_t _carry = 0;  // below CARRY_UNIT
    bool _stop = false;
};

}  // namespace game
