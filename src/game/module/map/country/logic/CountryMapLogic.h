#pragma once

#include <cstdint>
#include <string>

namespace game {

// The country map's rules, as far as the tutorial reaches them.
class CountryMapLogic {
public:
    // The tutorial step that leads to the map cell the server named.
    static constexpr uint32_t NOOB_PASS_MAP_STEP = 503;
    static constexpr uint32_t BARRACKS = 4;
    static inline const std::string NOOB_START_PASS_MAP_BUILD = "NOOB_START_PASS_MAP_BUILD";

    // With the tutorial's target cell known and the tutorial at its step
    // 503, leads the map there: fires "NOOB_START_PASS_MAP_BUILD", on which
    // the map turns its gestures off. True when it did.
    static bool gotoNoobBuildPos();
    // The city has what leaving for the country map needs: a barracks.
    static bool checkCountryKey();
};

}  // namespace game
