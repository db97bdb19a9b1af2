#pragma once

#include <cstdint>
#include <string>

namespace game {

// Which kingdom the country map shows. Only these rules switch it; the
// kingdom the player's city stands in is the player's `serverGroup`.
class WorldLogic {
public:
    // The kingdom on view is not the one the player's city stands in.
    static bool isOtherServer();
    // Puts the kingdom on view and records its entrance address: the map
    // layers drop every server object first ("clear_lay_data"), then the
    // camera goes to the holy point and "look_other_server" tells whether it
    // is a foreign kingdom. Nothing happens for the kingdom already on view.
    static void changeToOtherWorld(uint32_t nServerGroup, const std::string& szLoginIP, uint32_t nLoginPort);
    // Puts the player's current kingdom back on view and forgets the
    // address; the callers move the camera themselves.
    static void goBackToMyWorld(bool bo = false);
    // The map shows the kingdom the player's city stands in, without
    // clearing anything; fires "look_other_server" with false.
    static void changeMyWorldAndGoTo();
};

}  // namespace game
