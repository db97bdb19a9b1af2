#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Local dates: milliseconds since 1970 (UTC) to calendar fields in the
// client's time zone and back. The zone is the machine's unless set to a
// fixed offset or to a named (IANA) zone; tests fix it. Instants are kept
// within +/- 8.64e15 ms (about 273,000 years), as dates of the runtime it
// stands in for are.
class LocalTime {
public:
    struct Fields {
        int year = 1970;
        int month = 1;  // 1 to 12
        int day = 1;    // of the month, 1 to 31
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int milliseconds = 0;
        int weekday = 4;  // 0 Sunday to 6 Saturday
        bool operator==(const Fields&) const = default;
    };

    static Fields fromMillis(int64_t millisSince1970);
    // The local date now, from the wall clock of `Clock`.
    static Fields now();
    // Fields out of range carry over as on a calendar (month 13 is January
    // of the next year, day 0 the last day of the month before). A local
    // time skipped by a daylight-saving change reads as the offset before
    // the change would give; a repeated one as its first occurrence.
    static int64_t toMillis(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0,
                            int milliseconds = 0);
    static int64_t toMillis(const Fields& fields);  // weekday ignored

    // The zone's offset from UTC at an instant, in minutes, east positive.
    static int offsetMinutesAt(int64_t millisSince1970);

    // A fixed offset in minutes east of UTC, within +/- 18 hours (else throws).
    static void setZoneOffset(int minutes);
    // A named zone such as "Asia/Shanghai", resolved through the C library
    // from the system's zone files. This sets the process's zone (TZ), so
    // call it at start-up or in tests, before other threads run. An unknown
    // or malformed name is refused with an error line and false; the zone
    // stays as it was.
    static bool setZoneName(const std::string& name);
    // Back to the machine's zone as the process started with it.
    static void useMachineZone();
    static void resetForTests() { useMachineZone(); }
};

}  // namespace rt
