#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// What a city-hall level brings: the buildings it opens (a fixed table of
// the game) and the hero experience and score of its "buildUplev" row.
class CentralCityUpLevLogic {
public:
    // The level chest of city-hall level L is item CHEST_ITEM + L - 1.
    static constexpr uint32_t CHEST_ITEM = 600017;
    static constexpr const char* HERO_EXP_ICON = "hero/heroExp.img";
    static constexpr const char* SCORE_ICON = "pic/power.img";

    struct Award {
        uint32_t des = 0;  // the value
        std::string url;   // its icon
    };

    static CentralCityUpLevLogic& getInstance();

    // Building types opened at that level, in the order they are listed.
    std::vector<uint32_t> upOpenBuild(uint32_t level) const;
    // Hero experience, then score; 0 each without a level row.
    std::vector<Award> upOpenBuildValue(uint32_t level) const;

private:
    CentralCityUpLevLogic() = default;
};

}  // namespace game
