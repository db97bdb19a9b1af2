#pragma once

namespace game {

// Which kingdom the country map shows.
class WorldLogic {
public:
    // The map shows the kingdom the player's city stands in, without
    // clearing anything; fires "look_other_server" with false.
    static void changeMyWorldAndGoTo();
};

}  // namespace game
