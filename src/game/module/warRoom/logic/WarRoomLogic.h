#pragma once

namespace game {

// The war room's rules, as far as the city needs them.
class WarRoomLogic {
public:
    static WarRoomLogic& getInstance();

    // Whether an attack rally led by the player's city exists or a defence
    // rally is listed. This client keeps no rallies yet, so there are none;
    // the rally store answers here once it keeps them.
    bool hasOwnerRallyBo() const { return false; }

private:
    WarRoomLogic() = default;
};

}  // namespace game
