#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testpeer {

// The free finish of building jobs, reckoned as the client reckons it from the
// same configuration database (the `vip` table of the app's database.cfg): a
// job with at most FREE_MINUTES left finishes free, or, while the player's VIP
// time runs, at most the `addspeedbuild` minutes of the VIP level that the
// player's points reach (none when that level has no row).
class PeerFreeFinish {
public:
    static constexpr uint32_t FREE_MINUTES = 6;

    // One row of the `vip` table, in the table's key order.
    struct VipRow {
        int64_t key = 0;
        uint32_t lev = 0, exp = 0, freeMinutes = 0;
    };

    // The rows of the `vip` table of a configuration database file; none, with `error` saying
    // why, when the file is missing or not a database the client would read.
    static std::vector<VipRow> readVipTable(const std::string& databaseFile, std::string& error);

    PeerFreeFinish() = default;
    explicit PeerFreeFinish(std::vector<VipRow> rows) : _rows(std::move(rows)) {}

    // The free seconds for a player with that VIP end time and points at the server time `now`.
    uint32_t seconds(uint32_t vipEndTime, uint32_t vipExp, uint32_t now) const;
    // The VIP level of that many points: 1 for none; else the key before the first row whose
    // points summed over the rows before it exceed them; the last key when none does.
    uint32_t level(uint32_t exp) const;

private:
    std::vector<VipRow> _rows;
};

}  // namespace testpeer
