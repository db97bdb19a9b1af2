#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/data/vo/march/MarchWithVo.h"
#include "runtime/geom/Point.h"

namespace game {

// The country map's shared state: the kingdom on view, the followed and the
// pending march. Lives for the process; `loginOutReset` forgets what belongs
// to the account when it logs out.
class CountryData {
public:
    // The holy land at the centre of every kingdom map.
    static constexpr rt::Point HOLYPOINT{90, 360};
    // The holy cell and its eight neighbours on the staggered grid, in order.
    static constexpr std::array<rt::Point, 9> KING_TOWERS{
        {{90, 360}, {90, 358}, {90, 359}, {91, 360}, {90, 361}, {90, 362}, {89, 361}, {89, 360}, {89, 359}}};

    static CountryData& getInstance();
    static void resetForTests();

    // Views the player's own kingdom again: its server group, no address.
    void defaultServerGroup();
    // Whether the cell is one of the nine king tower cells.
    static bool isKingTower(uint32_t x, uint32_t y);
    // Logout: the followed and pending march and the recorded kingdom
    // address go with the account.
    void loginOutReset();

    // The entrance address of the foreign kingdom the map shows: set with
    // `curLoginPort` when the map switches to another kingdom, "" when it
    // returns to the player's own; absent until first set.
    std::optional<std::string> curLoginIP;
    uint32_t curLoginPort = 0;
    // The kingdom shown on the map.
    uint32_t curServerGroup = 0;
    // The country map is shown.
    bool countrying = false;
    // The decimal id of the march the camera follows; "" when none.
    std::string followMarchId;
    // Follow the next own march that sets out (set by every march start).
    bool mReqFollowing = false;
    // The march being prepared, or null.
    std::shared_ptr<MarchWithVo> mMarch;
    // Given a march's decimal id, the cell its army stands on now; installed
    // by the armies layer while it exists.
    std::function<std::optional<rt::Point>(const std::string&)> mArmyPosFun;

private:
    CountryData() = default;
};

}  // namespace game
