#pragma once

#include <string>
#include <vector>

namespace game {

// The prison's rules, as far as the city and the map need them: they read
// only the prison store, below the prison feature.
class PrisonLogic {
public:
    static PrisonLogic& getInstance();

    // Whether generals of other players are held in the player's prison.
    bool checkPrison() const;
    // The own prisoners the prison lists: those held there, in store order.
    std::vector<std::string> prisonList() const;

private:
    PrisonLogic() = default;
};

}  // namespace game
