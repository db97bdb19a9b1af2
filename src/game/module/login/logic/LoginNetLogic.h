#pragma once

#include <cstdint>

namespace game {

// Opens and drops the entrance and game connections of the login road and
// sends its session requests. At most one connection object of each kind
// exists: opening one drops the one before.
class LoginNetLogic {
public:
    static LoginNetLogic& getInstance();

    // A new entrance connection to GameConfig::SERVER_IP:SERVER_PORT; once
    // connected it sends request 101.
    void connectionToEntranceServer();
    // Disposes the entrance connection, if any, and empties its holder.
    void disconnectEntranceServer();
    // On the 101 reply: the entrance connection is dropped before the game connection opens.
    void closeEntranceServerAndConnectGameServer();
    // A new game connection to GameConfig::GAME_SERVER_IP:GAME_SERVER_PORT;
    // once connected it sends request 1001.
    void connectionToGameServer();
    void disconnectGameServer();
    // Drops both connections and starts again from the entrance.
    void reconnectionToServer();

    // Request 101.
    void loginToEntranceServer();
    // Request 1001 with the game account of GameConfig.
    void loginToGameServer();
    // Request 1002 with action 1 (select) or 2 (remove) and the city id.
    void loginSelectCity(uint32_t cityId);
    void loginRemoveCity(uint32_t cityId);

private:
    LoginNetLogic() = default;
};

}  // namespace game
