#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Rules and queries of the home city.
class CityLogic {
public:
    // The name of kingdom (server) `k`: the language text "Kingdom" followed by the number.
    static std::string getServerName(int64_t k);

    // Whether the city holds a building of the type of at least `level` (any
    // level when `level` is below 1); a level-1 building still being built
    // does not count.
    static bool isHaveBuild(uint32_t type, int64_t level = -1);
    // The prerequisites (type, level) of that level of the type, from its
    // "buildUplev" row; empty without a row.
    static std::vector<std::pair<uint32_t, uint32_t>> getBuildPrebuildLevel(uint32_t type,
                                                                            uint32_t level = 1);
    // False once the type stands at level 2 or more; otherwise true while a
    // prerequisite of its first level is missing.
    static bool buildIsLock(uint32_t type);
    // Logout: every slot of the stored layout back to its layout type, no id,
    // level 1 and idle, then "cityBuildReset". Nothing without a stored layout.
    static void clearCityData();
};

}  // namespace game
