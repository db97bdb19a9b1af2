#pragma once

namespace game {

// The prison's rules, as far as the city needs them.
class PrisonLogic {
public:
    static PrisonLogic& getInstance();

    // Whether generals of other players are held in the player's prison.
    // This client keeps no prisoner list yet, so none are held; the prison
    // store answers here once it keeps one.
    bool checkPrison() const { return false; }

private:
    PrisonLogic() = default;
};

}  // namespace game
