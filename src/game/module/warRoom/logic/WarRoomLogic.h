#pragma once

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

private:
    WarRoomLogic() = default;
};

}  // namespace game
