#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Durations in the words of the language table, and local dates. Each unit
// word (`day`, `hour`, `min`, `second`) follows its number without a blank;
// units are whole, cut rather than rounded.
class TimeUtils {
public:
    // "00:00:00" for 0 or less; otherwise days, hours and minutes when there
    // are days, else hours and minutes, else minutes and seconds, else
    // seconds, the groups separated by one blank.
    static std::string convertStringToDate2(int64_t seconds);
    // "0" for 0 or less; otherwise the largest non-zero unit alone.
    static std::string convertStringToDate3(int64_t seconds);
    // "0" for 0 or less; otherwise every non-zero unit, largest first, run together.
    static std::string convertStringToDate4(int64_t seconds);

    // "YYYY-MM-DD hh:mm:ss" (months 1 to 12) as local time in milliseconds
    // since 1970; none for a text of another shape.
    static std::optional<int64_t> parseString(std::string_view dataString);
    // The month, `time.month`, the day, `time.daytime`, the hour and `time.hr`
    // of a local date given in milliseconds since 1970.
    static std::string getDateTime(int64_t time);
};

}  // namespace game
