#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/geom/Point.h"

namespace game {

// Brings the player to a cell of the country map, from the home city or on
// the map: the map opens only with a barracks, and a cell asked for from the
// city is remembered until the map's next start. It also leads the
// tutorial's step 503 to its map cell.
class CountryMapLogic {
public:
    // The tutorial step that leads to the map cell the server named.
    static constexpr uint32_t NOOB_PASS_MAP_STEP = 503;
    static constexpr uint32_t BARRACKS = 4;
    static inline const std::string NOOB_START_PASS_MAP_BUILD = "NOOB_START_PASS_MAP_BUILD";

    static CountryMapLogic& getInstance();
    static void resetForTests();

    // On the map: "GOTO_ISO_POS" with the cell. From the city, with a
    // barracks: remembers the cell and fires "change_screen_2_country".
    void IWantToCountry(uint32_t posX, uint32_t posY);
    void IWantToHoly();
    // Every start of the map, with the player's city cell: "GOTO_ISO_POS"
    // with the remembered cell (forgetting it), else with this one.
    void tryWantToCountry(uint32_t posX, uint32_t posY);
    // Whether the player owns a barracks (one in its first construction does
    // not count); without one, and with `isAlert`, a dialog says why.
    bool checkCountryKey(bool isAlert = true);

    // With the tutorial's target cell known and the tutorial at its step
    // 503, leads the map there and fires "NOOB_START_PASS_MAP_BUILD", on
    // which the map turns its gestures off. True when it did.
    static bool gotoNoobBuildPos();

    // Logout: a cell remembered for the map's next start was the account's.
    void loginOutReset();

    bool mRequesting = false;
    std::optional<rt::Point> mTargetPos;

private:
    CountryMapLogic() = default;
};

}  // namespace game
