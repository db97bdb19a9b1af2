#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ActivityRankVo;
class ActivityTimeVo;
class PrizeVo;

// One reward item of a prize row, as the reward blocks show it.
struct ActivityAward {
    int32_t type = 0;   // the item type
    int32_t effe1 = 0;  // its two data values
    int32_t effe2 = 0;
    std::string num;  // the amount as shown ("x5", or "5" alone)
    int32_t numValue = 0;

    bool operator==(const ActivityAward&) const = default;
};

// The rules on timed activities that the activity views and other features ask.
class ActivityLogic {
public:
    // The cross-kingdom activity, during which teleports into another kingdom are offered.
    static constexpr uint32_t CROSS_KINGDOM = 1007;
    // The prize rows of one ranking share their id over this.
    static constexpr int32_t PRIZE_GROUP = 10000;

    // Where a window stands at a server second; the views colour and count down by it.
    enum class Phase { Upcoming, Preparing, Running, Ended };
    // Each bound still belongs to the phase before it: at the start the window
    // is preparing, at the end still running.
    static Phase phaseAt(const ActivityTimeVo& window, uint32_t now);
    // The heartbeat's server time in whole seconds.
    static uint32_t serverSeconds();

    // True when the activity's window exists and the server time lies between
    // its start and end, both included (unlike `phaseAt` at its two ends).
    static bool activityOrNotStart(uint32_t type);

    // The filled item slots of the prize row in slot order; none without the row.
    // `withX` puts an "x" before the amount.
    static std::optional<std::vector<ActivityAward>> getAwardList(int32_t id, bool withX = true);
    static std::shared_ptr<const PrizeVo> prizeCfgVo(uint32_t id);
    static std::vector<std::shared_ptr<const PrizeVo>> prizeVoVec();
    // The rank-reward rows of the group of `idPrizeBegin`, the first of each
    // `startLev` in table order; `rankSameType` sorts them by `startLev`.
    static std::vector<std::shared_ptr<const PrizeVo>> sameType(uint32_t idPrizeBegin);
    static std::vector<std::shared_ptr<const PrizeVo>> rankSameType(uint32_t idPrizeBegin);

    // The ranking views' texts. A winner: "[#group][initials]name", without
    // the empty bracket pair when the winner has no alliance.
    static std::string winnerName(const ActivityRankVo& line);
    // An award's item: its configured name, with its first data value right
    // after it for an item of sub-type 2; "" for a type without an item row.
    static std::string awardItemName(int32_t itemType, int32_t data1);
    // A prize row's band of ranks: "4-10", or "1" for a band of one rank.
    static std::string rankBand(const PrizeVo& row);
};

}  // namespace game
