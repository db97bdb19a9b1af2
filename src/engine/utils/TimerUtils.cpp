/*
 * Formats durations, ages and local times as text, and paces repeated calls with a counter. Times
 * are milliseconds held in doubles, so they are made finite and limited before any conversion to
 * integers. Duration formats are split at colons to decide which units appear, and unit words come
 * from the language table.
 */
#include "engine/utils/TimerUtils.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Pools.h"
#include "runtime/app/Clock.h"
#include "runtime/app/LocalTime.h"
#include "runtime/codec/XmlTree.h"

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Equals 100 million days in milliseconds, well within the range of `int64_t`.
constexpr double kMaxInstantMs = 8.64e15;

std::vector<std::string_view> splitParts(std::string_view format) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Yields at least one part: an empty format gives a single empty part.
    for (size_t colon; (colon = format.find(':', start)) != std::string_view::npos; start = colon + 1)
        parts.push_back(format.substr(start, colon - start));
    parts.push_back(format.substr(start));
    return parts;
}

bool hasPart(const std::vector<std::string_view>& parts, std::string_view part) {
    for (auto p : parts)
        if (p == part) return true;
    return false;
}

std::string twoDigits(int64_t value) {
    return value < 10 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

// Whole seconds of a duration, rounded down; negative and non-finite ones are 0.
int64_t wholeSeconds(double ms) {
    double seconds = std::floor(ms / 1000);
    // Written as a negation so that NaN, which fails every comparison, also ends up as 0. The cap
    // below matters because converting a double outside the range of `int64_t` is undefined.
    if (!(seconds > 0)) return 0;
    return seconds >= kMaxInstantMs ? static_cast<int64_t>(kMaxInstantMs) : static_cast<int64_t>(seconds);
}

rt::LocalTime::Fields localFields(double ms) {
    // Must come before the clamp, which would let NaN through to the integer cast.
    if (!std::isfinite(ms)) ms = 0;
    ms = std::clamp(std::floor(ms), -kMaxInstantMs, kMaxInstantMs);
    return rt::LocalTime::fromMillis(static_cast<int64_t>(ms));
}

std::string languageText(std::string_view keyPath) {
    // Empty without a language table, which lets `D_Str` fall back to "d".
    return Pools::language ? Pools::language->get(keyPath) : std::string();
}

}  // namespace

std::string TimerUtils::D_Str() {
    std::string day = languageText("time.day");
    return day.empty() ? "d" : day;
}

std::string TimerUtils::showTime(double time, std::string_view formatStr) {
    int64_t s = wholeSeconds(time);
    auto parts = splitParts(formatStr);
    // Days and hours are searched for anywhere in the format, while minutes and seconds must be a
    // whole part between colons. In "dd hh:mm:ss" the first part is "dd hh", which an exact match
    // for hours would miss.
    bool withDays = formatStr.find('d') != std::string_view::npos;
    bool withHours = formatStr.find("hh") != std::string_view::npos;
    bool withMinutes = hasPart(parts, "mm");
    bool withSeconds = hasPart(parts, "ss");

    // Each unit starts as a total and is reduced only when a larger unit is shown. 90061 seconds
    // give 25:01:01 for "hh:mm:ss", 1501:01 for "mm:ss" and, with the fallback day word, "1d
    // 01:01:01" when days are asked for.
    int64_t hours = s / 3600, minutes = s / 60, seconds = s;
    std::string text;
    if (withDays) {
        int64_t days = s / kSecondsPerDay;
        if (days != 0) text = fmt::format("{}{} ", days, D_Str());
        hours = (s % kSecondsPerDay) / 3600;
    }
    if (withHours) {
        text += twoDigits(hours);
        // Hours without minutes end the text here, even if the format also asks for seconds.
        if (!withMinutes) return text;
        text += ":";
        minutes = (s % 3600) / 60;
    }
    if (withMinutes) {
        text += twoDigits(minutes);
        if (withSeconds) text += ":";
        seconds = s % 60;
    }
    if (withSeconds) text += twoDigits(seconds);
    return text;
}

std::string TimerUtils::getDayAndTime(double systemTime, double needTime, const std::string& val) {
    double left = needTime - systemTime;
    // Exactly zero time left still counts as running and is shown as a duration; `val` appears
    // only after that.
    if (left < 0) return val;
    return showTime(left);
}

std::string TimerUtils::getCurrentCompare(double systemTime, double compareTime, bool isShowCompare) {
    double age = systemTime - compareTime;
    // A time ahead of the clock (a server stamp of another clock) is as
    // recent as can be, never a negative number of hours ago.
    if (!std::isfinite(age) || age < 0) age = 0;
    // Two instants within the limits are at most this far apart, and the cap keeps the casts below
    // in range.
    age = std::min(age, 2 * kMaxInstantMs);
    auto hours = static_cast<int64_t>(std::trunc(age / 3600000));
    auto minutes = static_cast<int64_t>(std::trunc(std::fmod(age, 3600000) / 60000));

    // Only ages under a day become a clock time; older ones go on to the day count even with
    // `isShowCompare` set.
    if (hours < 24 && isShowCompare) return getSystemTime(compareTime);
    if (hours == 0) {
        if (minutes < 3) return languageText("alliance.hasJoinAlliance.allianceComment.just");
        return fmt::format("{}{}", minutes, languageText("alliance.hasJoinAlliance.allianceComment.min"));
    }
    // Whole days, rounded down: 50 hours give 2.
    if (hours >= 24)
        return fmt::format("{}{}", hours / 24, languageText("alliance.hasJoinAlliance.allianceComment.days"));
    return fmt::format("{}{}", hours, languageText("alliance.hasJoinAlliance.allianceComment.hours"));
}

std::string TimerUtils::getSystemTime(double time, std::string_view formatStr) {
    // Zero, negative and NaN times all fail this test and mean the current time.
    auto fields = time > 0 ? localFields(time) : rt::LocalTime::now();
    auto parts = splitParts(formatStr);
    std::string text;
    if (hasPart(parts, "hh")) text += twoDigits(fields.hours);
    if (hasPart(parts, "mm")) text += ":" + twoDigits(fields.minutes);
    if (hasPart(parts, "ss")) text += ":" + twoDigits(fields.seconds);
    return text;
}

std::string TimerUtils::getOnlyDateTime(double time) {
    auto f = localFields(time);
    return fmt::format("{}/{}/{}", f.year, f.month, f.day);
}

std::string TimerUtils::getFullDateTime(double time) {
    auto f = localFields(time);
    return fmt::format("{}-{}-{} {}:{}:{}", f.year, twoDigits(f.month), twoDigits(f.day), twoDigits(f.hours),
                       twoDigits(f.minutes), twoDigits(f.seconds));
}

bool TimerUtils::hasArrival() {
    if (stop) return false;
    // Restarting at 1 makes the period exactly `_rate` calls. With a rate of 3, the calls after a
    // hit return false, false, true. While `stop` is set the counter stands still, so the count
    // resumes where it was.
    if (_counter >= _rate) {
        _counter = 1;
        return true;
    }
    ++_counter;
    return false;
}

}  // namespace engine
