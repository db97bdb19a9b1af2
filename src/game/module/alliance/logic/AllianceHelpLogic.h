#pragma once

#include <cstdint>
#include <string>

namespace game {

struct AllianceHelpInfo;

// The texts of the alliance help requests.
class AllianceHelpLogic {
public:
    static constexpr uint32_t BUILDING = 1;
    static constexpr uint32_t TECHNOLOGY = 2;
    static constexpr uint32_t HEALING = 3;

    // What is asked: the building or technology with the level it goes to,
    // or healing; nothing for a kind it does not know.
    static std::string getHelpWord(const AllianceHelpInfo& info);
    // Whether the store holds a request of another player, one the player may help.
    static bool judgeNeedHelp();
};

}  // namespace game
