#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/codec/Value.h"

namespace rt {
class Timer;
}

namespace game {

// The sign-in road's calls and connections: the gateway steps (account
// check, server list, gateway login, server state, own-account verification
// and registration), the server in use, and the entrance and game
// connections with their session requests. At most one connection object of
// each kind exists: opening one drops the one before.
//
// Each gateway answer is read here and the road goes on by a bus event:
// "loginPlatformLoginSuccess", "loginPlatformLoginFailed", "loginInitSuccess",
// "loginGetGameServerInfoSuccess", "loginGetGameServerInfoFailed",
// "registersuccess". A step's call whose answer did not come back (and did
// not end the app) gives "loginPlatformLoginFailed" with GATEWAY_UNREACHED.
class LoginNetLogic {
public:
    static constexpr const char* GATEWAY_UNREACHED = "gateway";

    static LoginNetLogic& getInstance();
    // Forgets the server in use, the suggestion and a pending server move (tests).
    static void resetForTests();
    // Lets a channel adapter's SDK login start the account check (Platform::imeiHook).
    static void enrollWithPlatform();
    ~LoginNetLogic();

    // The server record in use (undefined: none); what the local store keeps for the account.
    rt::Value currentServerObj;
    // The last suggested and displayed record of a server list of this run, or undefined.
    const rt::Value& suggestionLoginObj() const { return _suggestionLoginObj; }
    // Makes the record the server in use: GameConfig's SERVER_ID, SERVER_IP
    // and SERVER_PORT take its id and entrance address.
    void useServer(const rt::Value& record);

    // The account check: whether the player picks a server from the list.
    void imei(const std::string& userName);
    // The server list, for the server chooser.
    void getServerList();
    // The gateway login with GameConfig's login data and server: the game
    // account, then the update pipeline.
    void httpLogin();
    // The state and entrance address of the server the gateway assigns.
    void getGameRoleServerInfo();
    // Sets the server and, 3000 ms after dropping both connections, connects to its entrance.
    void gotoOtherServer(const std::string& id, const std::string& ip, uint32_t port);
    // Own-account verification; `userPass` is the password's MD5 digest in hexadecimal text.
    void qvVerification(const std::string& userName, const std::string& userPass);
    // Own-account registration of `obj`'s "account" and "password" (sent as its MD5 digest).
    void qvCheckRigsiter(const rt::Value& obj);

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
    LoginNetLogic();

    void onImeiResult(const rt::Value& answer);
    void onServerList(const rt::Value& answer);
    void onLoginResult(const rt::Value& answer);
    void onLoginFault();
    void onServerInfo(const rt::Value& answer);
    void onServerInfoFault();
    void onVerification(const rt::Value& answer);
    void onRegister(const rt::Value& answer);

    rt::Value _suggestionLoginObj;
    // The account of the registration under way.
    std::string _registerAccount;
    std::unique_ptr<rt::Timer> _moveTimer;
};

}  // namespace game
