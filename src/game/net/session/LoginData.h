#pragma once

#include <cstdint>

namespace game {

// The flags of the sign-in road and of kicks, shared with the reconnection
// logic and the start-up requests. Only the events that own a flag change it:
// logout leaves them as they are.
class LoginData {
public:
    // Key names of the login module in the device's key/value store.
    static constexpr const char* STORE_USER = "storeUser";
    static constexpr const char* IS_FIRST_LOGIN = "isFirstLogin";

    static LoginData& getInstance();
    // A fresh instance (tests).
    static void resetForTests();

    // The account check answered 0: the player picks a server from the list.
    bool imei = false;
    // The channel adapter handed over an SDK login; never cleared.
    bool isSdking = false;
    // A kick message arrived; cleared at the next completed city initialisation.
    bool kicking = false;
    // Code of the last kick (14 move to another server, 15 reconnect).
    uint32_t kickCode = 0;
    // The login a kick 15 asked for has left for the entrance: a close on it is a lost connection.
    bool kickLoginStarted = false;

private:
    LoginData() = default;
};

}  // namespace game
