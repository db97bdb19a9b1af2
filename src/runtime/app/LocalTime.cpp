/*
 * Converts between UTC milliseconds and calendar fields with its own day arithmetic, and asks the
 * C library just for zone offsets. A fixed offset, when set, takes precedence over the C library's
 * zone. Going to local fields adds the offset at that instant; going back has to find an offset
 * that agrees with the instant it produces. The zone state is shared by the whole process and has
 * no lock, so changing it must not overlap with conversions.
 */
#include "runtime/app/LocalTime.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"

namespace rt {

namespace {

constexpr int64_t MS_PER_DAY = 86'400'000;
// 100,000,000 days on either side of 1970.
constexpr int64_t MAX_INSTANT = 8'640'000'000'000'000;
constexpr int MAX_OFFSET_MINUTES = 18 * 60;
// The C library's zone rules are asked about instants in 1900..2500 only;
// beyond, the offset at the nearer end holds.
constexpr int64_t C_LIBRARY_MIN_SECONDS = -2'208'988'800;
constexpr int64_t C_LIBRARY_MAX_SECONDS = 16'725'225'600;

// Rounds down where C++ division rounds towards zero, for instants before 1970: -1 ms lies in day
// -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int64_t floorMod(int64_t a, int64_t b) {
    return a - floorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so the leap day comes last and does not shift the months after
    // it. January and February belong to the year before.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before it: 0 for March, 31 for
    // April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the sum is 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil. It leaves the weekday and the time of day to the caller.
void civilFromDays(int64_t days, LocalTime::Fields& out) {
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // count as the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    out.year = static_cast<int>(yoe + era * 400 + (month <= 2));
    out.month = static_cast<int>(month);
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
}

int64_t clampInstant(int64_t ms) {
    return std::clamp(ms, -MAX_INSTANT, MAX_INSTANT);
}

struct Zone {
    std::optional<int> fixedOffset;  // minutes; none: the C library's zone (machine or named)
    // Once true it stays true, so later changes cannot overwrite the saved original TZ.
    bool tzChanged = false;
    std::optional<std::string> originalTz;  // TZ as the process started, when set
};

Zone& zone() {
    static Zone value;
    return value;
}

int cLibraryOffsetMinutes(int64_t ms) {
    const time_t seconds =
        static_cast<time_t>(std::clamp(floorDiv(ms, 1000), C_LIBRARY_MIN_SECONDS, C_LIBRARY_MAX_SECONDS));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    // Seconds in an offset are dropped: an old local mean time of 8:05:43 gives 485 minutes. A
    // failed lookup above counts as UTC.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// The name is appended to the zone folder's path, so each part between slashes must be non-empty,
// made of plain characters and neither "." nor "..". "Asia/Shanghai" passes; "../x" and "Asia//x"
// do not.
bool isPlainZoneName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '_' || c == '-' || c == '+';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

std::string zoneFolder() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

// A zone file starts with the magic "TZif".
bool isZoneFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string(magic, sizeof magic) == "TZif";
}

// Saves the original TZ before the first change. No value unsets TZ, which also restores a process
// that started without one. tzset is needed because localtime_r need not notice a changed TZ by
// itself.
void setTz(const std::optional<std::string>& value) {
    auto& z = zone();
    if (!z.tzChanged) {
        if (const char* tz = std::getenv("TZ")) z.originalTz = tz;
        z.tzChanged = true;
    }
    if (value)
        setenv("TZ", value->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

int LocalTime::offsetMinutesAt(int64_t millisSince1970) {
    if (const auto& fixed = zone().fixedOffset) return *fixed;
    return cLibraryOffsetMinutes(clampInstant(millisSince1970));
}

LocalTime::Fields LocalTime::fromMillis(int64_t millisSince1970) {
    const int64_t utc = clampInstant(millisSince1970);
    const int64_t local = utc + int64_t{offsetMinutesAt(utc)} * 60'000;
    const int64_t days = floorDiv(local, MS_PER_DAY);
    // Rounding the day down keeps the rest within 0 to 86,399,999. At offset 0, -1 ms becomes day
    // -1 with 86,399,999 left: 1969-12-31 23:59:59.999.
    int64_t rest = local - days * MS_PER_DAY;
    Fields fields;
    civilFromDays(days, fields);
    fields.hours = static_cast<int>(rest / 3'600'000);
    rest %= 3'600'000;
    fields.minutes = static_cast<int>(rest / 60'000);
    rest %= 60'000;
    fields.seconds = static_cast<int>(rest / 1000);
    fields.milliseconds = static_cast<int>(rest % 1000);
    fields.weekday = static_cast<int>(floorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    return fields;
}

LocalTime::Fields LocalTime::now() {
    return fromMillis(Clock::wallMillis());
}

int64_t LocalTime::toMillis(int year, int month, int day, int hours, int minutes, int seconds,
                            int milliseconds) {
    // Far past the instant range already, yet clear of overflow below.
    const int64_t y =
        std::clamp<int64_t>(int64_t{year} + floorDiv(int64_t{month} - 1, 12), -400'000, 400'000);
    // Month 13 of 2023 becomes month 1 of 2024, and month 0 becomes December of the year before.
    // Days are then added to the first of the month, so any day number carries over.
    const int64_t m = floorMod(int64_t{month} - 1, 12) + 1;
    const int64_t days = daysFromCivil(y, m, 1) + (int64_t{day} - 1);
    const int64_t local = clampInstant(days * MS_PER_DAY + int64_t{hours} * 3'600'000 +
                                       int64_t{minutes} * 60'000 + int64_t{seconds} * 1000 + milliseconds);

    // The offsets a day before and after cover any one change near this time.
    const int before = offsetMinutesAt(local - MS_PER_DAY);
    // Local time is passed here as if it were UTC. With offsets under 24 hours, the one-day
    // margins still put the two probes on either side of the real instant.
    const int after = offsetMinutesAt(local + MS_PER_DAY);
    for (int offset : {before, after}) {
        const int64_t utc = local - int64_t{offset} * 60'000;
        // An offset is right if it holds at the instant it gives. When clocks go back from +120 to
        // +60, a repeated 02:30 matches +120 first, its earlier occurrence.
        if (offsetMinutesAt(utc) == offset) return clampInstant(utc);
    }
    // Neither offset fits a skipped time. When +60 changes to +120 at 02:00, 02:30 is read with
    // +60, which is 01:30 UTC and shows as 03:30.
    return clampInstant(local - int64_t{before} * 60'000);
}

int64_t LocalTime::toMillis(const Fields& f) {
    return toMillis(f.year, f.month, f.day, f.hours, f.minutes, f.seconds, f.milliseconds);
}

void LocalTime::setZoneOffset(int minutes) {
    if (minutes < -MAX_OFFSET_MINUTES || minutes > MAX_OFFSET_MINUTES)
        throw std::invalid_argument("Time zone offset out of range: " + std::to_string(minutes) + " minutes");
    zone().fixedOffset = minutes;
}

bool LocalTime::setZoneName(const std::string& name) {
    // Checked before anything changes, because the C library does not report an unknown zone name
    // as an error.
    if (!isPlainZoneName(name) || !isZoneFile(zoneFolder() + "/" + name)) {
        traceErrorf("Unknown time zone refused: \"{}\"", name.substr(0, 80));
        return false;
    }
    setTz(":" + name);
    // A fixed offset left in place would hide the named zone.
    zone().fixedOffset.reset();
    return true;
}

void LocalTime::useMachineZone() {
    auto& z = zone();
    z.fixedOffset.reset();
    if (z.tzChanged) setTz(z.originalTz);
}

}  // namespace rt
