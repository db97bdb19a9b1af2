#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The alliance whose pages the hub shows.
class AllianceLogic {
public:
    // Set by the hub for its pages; 0 before one is shown.
    static inline uint32_t allianceId = 0;
    // True while the member list was reached through an alliance profile, whose
    // rows then offer a mail; the member page clears it when it closes.
    static inline bool allianceSend = false;

    // 5104: the comment board of that alliance.
    static void queryAllianceComment();
    // The ids of every row of the rights table, ascending.
    static std::vector<int64_t> getTotalAuthList();
};

}  // namespace game
