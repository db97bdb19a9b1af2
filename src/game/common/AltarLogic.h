#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/interfaces/IDataDispose.h"

namespace game {

// The altar's times as the server last sent them; the altar's effects and
// its activity test read them. Cleared on logout, so that the next
// account's totals never count them.
class AltarLogic : public IDataDispose {
public:
    static constexpr int64_t FIRST_AWARD_ROW = 3;
    static constexpr int64_t LAST_AWARD_ROW = 10;

    static AltarLogic& getInstance();
    static void resetForTests();

    // Values 0 to 4: altar start, altar end, hero level, second start and
    // second end (Unix seconds); 0 for a missing value.
    void setTimes(const std::vector<uint32_t>& values);

    uint32_t startTime() const { return _startTime; }
    uint32_t endTime() const { return _endTime; }
    uint32_t heroLev() const { return _heroLev; }
    uint32_t priStartTime() const { return _priStartTime; }
    uint32_t priEndTime() const { return _priEndTime; }
    // Whether the altar is active: the server clock (whole seconds) is before its end.
    bool isActityAltar() const;
    // The kill award of one effect at the award level: over the `systemComm`
    // rows 3 to 10 the first that accepts the level decides, with the sum
    // of its entries for the effect (a range row, type 7, gives 0); 0 at
    // level 0 or when no row accepts.
    int64_t getTotalEffevtValue(uint32_t effect) const;

    void dataDispose() override { setTimes({}); }

private:
    AltarLogic() = default;

    uint32_t _startTime = 0;
    uint32_t _endTime = 0;
    uint32_t _heroLev = 0;
    uint32_t _priStartTime = 0;
    uint32_t _priEndTime = 0;
};

}  // namespace game
