#pragma once

#include <cstdint>

namespace game {

// The war room's tests over the rally store as it stands, each rally's city
// compared with the current city as decimal text.
class WarRoomLogic {
public:
    static WarRoomLogic& getInstance();

    // A rally of the attack list is led by the current city.
    bool hasOwnerActRalliBo() const;
    // A rally of the defence list is aimed at the current city.
    bool hasOwnerDefRalliBo() const;
    bool hasOwnerRallyBo() const { return hasOwnerActRalliBo() || hasOwnerDefRalliBo(); }
    // No march of the current city is in the rally last asked for.
    bool isCanAddRally() const;
    // No march of the current city is stationed with the city last asked for.
    bool isCanAddRefine() const;
    // A reinforcement of the current city on the map heads for exactly (x, y).
    bool hasSameRefineArmy(uint32_t x, uint32_t y) const;

private:
    WarRoomLogic() = default;
};

}  // namespace game
