/*
 * Formats durations given in seconds and converts between date texts and millisecond times. The
 * three duration formats share one split into days, hours, minutes and seconds and differ in which
 * units they show. Unit words come from the language texts, while calendar conversion is left to
 * LocalTime.
 */
#include "game/data/text/TimeUtils.h"

#include <charconv>
#include <vector>

#include "game/data/type/TypeTexts.h"
#include "runtime/app/LocalTime.h"

namespace game {
namespace {

// The order must match kWords, because unit uses one index for both.
struct Parts {
    int64_t values[4];  // days, hours (0-23), minutes (0-59), seconds (0-59)
};
constexpr const char* kWords[4] = {"day", "hour", "min", "second"};

Parts split(int64_t seconds) {
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    return {{seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60}};
}

std::string unit(const Parts& parts, int index) {
    return std::to_string(parts.values[index]) + TypeTexts::word(kWords[index]);
}

// Whole numbers separated by `separator`; none when a piece is no number.
std::optional<std::vector<int>> numbers(std::string_view text, char separator, size_t count) {
    std::vector<int> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end pointer must reach the end of the piece, or "12x" would pass as 12.
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
        out.push_back(value);
        // Stops at the first surplus number, so a long text is not read to its end.
        if (out.size() > count) return std::nullopt;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

}  // namespace

std::string TimeUtils::convertStringToDate2(int64_t seconds) {
    if (seconds <= 0) return "00:00:00";
    const Parts parts = split(seconds);
    // Finds the largest unit that is not zero. Zeros after it are kept: 3600 starts at hours and
    // shows 1 hour and 0 minutes, with the seconds left out.
    int first = 0;
    while (first < 3 && parts.values[first] == 0) ++first;
    // Days show three groups; hours and minutes two; seconds alone one.
    const int last = first == 0 ? 2 : first == 3 ? 3 : first + 1;
    std::string text;
    for (int i = first; i <= last; ++i) {
        if (!text.empty()) text += ' ';
        text += unit(parts, i);
    }
    return text;
}

std::string TimeUtils::convertStringToDate3(int64_t seconds) {
    if (seconds <= 0) return "0";
    const Parts parts = split(seconds);
    // Shows the largest unit alone and cuts off the rest without rounding: 7199 seconds show as 1
    // hour.
    for (int i = 0; i < 4; ++i)
        if (parts.values[i] != 0) return unit(parts, i);
    return "0";
}

std::string TimeUtils::convertStringToDate4(int64_t seconds) {
    if (seconds <= 0) return "0";
    const Parts parts = split(seconds);
    std::string text;
    // Skips zero units and puts no blank between the others: 86405 seconds show 1 day directly
    // followed by 5 seconds.
    for (int i = 0; i < 4; ++i)
        if (parts.values[i] != 0) text += unit(parts, i);
    return text;
}

std::optional<int64_t> TimeUtils::parseString(std::string_view dataString) {
    const size_t blank = dataString.find(' ');
    // Date and time are both required, so a date alone gives no result.
    if (blank == std::string_view::npos) return std::nullopt;
    auto date = numbers(dataString.substr(0, blank), '-', 3);
    auto time = numbers(dataString.substr(blank + 1), ':', 3);
    if (!date || !time) return std::nullopt;
    const auto& d = *date;
    const auto& t = *time;
    return rt::LocalTime::toMillis(d[0], d[1], d[2], t[0], t[1], t[2]);
}

// Takes milliseconds, unlike the duration methods, which take seconds. Numbers are not padded, so
// March shows as 3, not 03.
std::string TimeUtils::getDateTime(int64_t time) {
    const rt::LocalTime::Fields fields = rt::LocalTime::fromMillis(time);
    return std::to_string(fields.month) + TypeTexts::word("time.month") + std::to_string(fields.day) +
           TypeTexts::word("time.daytime") + std::to_string(fields.hours) + TypeTexts::word("time.hr");
}

}  // namespace game
