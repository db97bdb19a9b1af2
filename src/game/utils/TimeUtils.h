#pragma once

#include <cstdint>
#include <string>

namespace game {

// Duration texts in the words of the language table.
class TimeUtils {
public:
    // "0" for 0 or less; otherwise the largest whole unit alone, the number
    // directly followed by its word: days (`day`), hours (`hour`), minutes
    // (`min`) or seconds (`second`).
    static std::string convertStringToDate3(int64_t seconds);
};

}  // namespace game
