#pragma once

#include <string>
#include <string_view>

namespace engine {

// Texts of durations and instants, and (as an instance) a frame divider that
// answers true on every n-th call. Times are milliseconds: durations for
// `showTime`, instants since 1970 elsewhere; dates are in the local time zone.
class TimerUtils {
public:
    // Suffix of the day count; the main HUD replaces it by its language text.
    static inline std::string D_Str = "d";
    // The suffix as a fresh process has it.
    static void resetForTests() { D_Str = "d"; }

    // The duration as text: "d" anywhere in the format shows the days (when
    // not 0) and reduces the hours to the day, "hh" anywhere the hours, an
    // exact ":"-part "mm" the minutes and "ss" the seconds. A field without its
    // larger neighbour shows the total (25:00:00 with "hh:mm:ss"). A negative
    // duration shows as zero.
    static std::string showTime(double time, std::string_view formatStr = "d hh:mm:ss");
    // The countdown from `systemTime` to `needTime`, or `val` once it has passed.
    static std::string getDayAndTime(double systemTime, double needTime, const std::string& val = "");
    // The age of `compareTime` at `systemTime` in words of the language table;
    // with `isShowCompare`, ages below a day as the clock time of `compareTime`.
    static std::string getCurrentCompare(double systemTime, double compareTime, bool isShowCompare = false);
    // The clock time of an instant (now when `time` is not positive): "hh",
    // then ":mm", then ":ss", each shown when its part is in the format.
    static std::string getSystemTime(double time, std::string_view formatStr = "hh:mm:ss");
    // Year/month/day without leading zeros, such as 2015/3/7.
    static std::string getOnlyDateTime(double time);
    // YYYY-MM-DD hh:mm:ss.
    static std::string getFullDateTime(double time);

    explicit TimerUtils(int rate = 1) : _rate(rate) {}
    // True on every rate-th call (every call for a rate of 0 or 1); false
    // without counting while `stop` is set.
    bool hasArrival();
    void setRate(int rate) { _rate = rate; }
    // The next call answers true.
    void reset() { _counter = _rate; }
    // Counting starts again from the first call.
    void clear() { _counter = 1; }

    bool stop = false;

private:
    int _rate;
    int _counter = 1;
};

}  // namespace engine
