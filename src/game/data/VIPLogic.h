#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class VipCfgVo;

// Rules of the VIP state: the level of the player's points and what an
// active VIP grants.
class VIPLogic {
public:
    static VIPLogic& getInstance();

    // The level of the player's points.
    uint32_t vipLevel() const;
    // The VIP end time lies strictly after the server clock.
    bool isVipActivity() const;
    // The server clock in whole seconds is at most the VIP end time.
    bool isVip() const;
    // The highest level L whose cumulative threshold (the `exp` of every
    // lower level) is at most `exp`; 1 for no points, the top level at most.
    uint32_t getVipLevelByExp(uint32_t exp) const;
    // The largest id of the table; 0 for an empty table.
    uint32_t getVipMaxLev() const;
    // Minutes of free finishing of building jobs at the player's level,
    // whether or not VIP is active.
    uint32_t freeBuildTime() const;
    // The current level's bonus for an effect id, in whole percent; 0 while
    // VIP is not active and for effects the table does not carry.
    double getTotalEffevtValue2(uint32_t effect) const;
    // How many jobs of a queue type may run at once: 1 without active VIP;
    // else the level's extra queues + 1 for types 1, 2 and 4, and 1 otherwise.
    uint32_t getTimeQueueNum(uint32_t type = 1) const;
    // The texts `vipAdd1` to `vipAdd4` of the "vip" group for the troop speed,
    // attack, defence and life bonuses that the player's level row has (not 0),
    // in that order.
    std::vector<std::string> getAllArmyUp() const;
    // The lowest VIP level whose row grants an extra place of that queue kind; 0 for none.
    uint32_t getTimeQueueLevel(uint32_t type) const;

    // T(id): the `exp` of every row below `id`; -1 stands for the number of
    // rows, so that without argument it is the points of the top level.
    uint32_t getCurrentLevtTotalExp(int64_t id = -1) const;
    // Every row, and the ids of every row, by ascending id.
    std::vector<std::shared_ptr<const VipCfgVo>> getVipVec() const;
    std::vector<uint32_t> getDataSource() const;
    // The band of points the shown level spans: from T(level) (0 at level 1)
    // to T(level + 1); at the top level the last band, T(top - 1) to T(top).
    uint32_t vipCurrentLevelExp() const;
    uint32_t vipNextLevelExp() const;

    // One privilege of a level: its name and its value text.
    using PrivilegeLine = std::pair<std::string, std::string>;
    // The privileges of a level whose value is not 0, in the VIP window's
    // order; empty for a level without a row.
    std::vector<PrivilegeLine> createCatchMeet(uint32_t level) const;
    // The labels of the VIP window's five status rows.
    std::vector<std::string> vipItemArr() const;

    // Shows the level-up pop-up of a new level and the levels gained; set by
    // the VIP views, which this rule may not include. Unset, nothing shows.
    using LevelUpView = std::function<void(uint32_t level, uint32_t gained)>;
    void setLevelUpView(LevelUpView view) { _levelUpView = std::move(view); }
    // The pop-up when the points cross into a higher level; nothing when the
    // level stays or falls.
    void getVipUpLev(uint32_t preExp, uint32_t curExp) const;

private:
    VIPLogic() = default;
    // The row whose `lev` is the player's level, or null.
    std::shared_ptr<const VipCfgVo> levelRow() const;

    LevelUpView _levelUpView;
};

}  // namespace game
