#include "game/utils/TimeUtils.h"

#include "game/data/type/TypeTexts.h"

namespace game {

std::string TimeUtils::convertStringToDate3(int64_t seconds) {
    if (seconds <= 0) return "0";
    struct Unit {
        int64_t seconds;
        const char* word;
    };
    static constexpr Unit kUnits[] = {{86400, "day"}, {3600, "hour"}, {60, "min"}, {1, "second"}};
    for (const Unit& unit : kUnits) {
        if (seconds >= unit.seconds)
            return std::to_string(seconds / unit.seconds) + TypeTexts::word(unit.word);
    }
    return "0";
}

}  // namespace game
