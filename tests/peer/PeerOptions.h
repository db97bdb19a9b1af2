#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testpeer {

// The check value's constants, agreed between client and server.
struct CheckConstants {
    uint64_t multiplier = 0;
    uint64_t addend = 0;
    uint64_t modulus = 1;

    // ((protocol + counter) * multiplier + addend) % modulus, in 64-bit arithmetic.
    uint32_t checkValue(uint16_t protocol, uint32_t counter) const {
        return static_cast<uint32_t>(((uint64_t{protocol} + counter) * multiplier + addend) % modulus);
    }
};

// The default constants of the build settings.
CheckConstants defaultCheckConstants();

// One building record of the city stream.
struct PeerBuilding {
    uint64_t id = 0;
    uint32_t type = 0;
    uint16_t level = 1;
    uint16_t index = 0;
    uint32_t status = 0;
};

// A city of the account, as summarised in the city list and streamed after its selection.
struct PeerCity {
    uint32_t cityId = 0;
    std::string cityName;
    uint32_t heroId = 0;
    std::string heroName;
    uint32_t mainBuildLevel = 1;
    uint32_t heroLevel = 1;
    uint32_t cash = 0, coins = 0, stone = 0, wood = 0, mineral = 0, food = 0;
    uint16_t serverGroup = 1;
    int16_t posX = 0, posY = 0;
    std::vector<PeerBuilding> buildings;
    // The rest of the summary and of the city information (5002).
    uint32_t vipExp = 0, vipEndTime = 0, loyalty = 0;
    uint64_t score = 0;
    uint32_t allianceId = 0;
    std::string allianceInitials, allianceName;
    uint32_t userTitle = 0;
    // Sent behind the fixed part of the city information when set.
    std::optional<std::string> signature;
    std::optional<uint16_t> homeServerGroup;
};

struct PeerAccount {
    std::string userName = "player";
    std::string userPass = "secret";
    uint32_t playerId = 1;
    std::vector<PeerCity> cities;
    // The tutorial record the server keeps (5007, id 10001): stored step
    // 1000 with every side sequence done, so the tutorial is over. Empty: the
    // tutorial has not started, and the record's answer holds no values.
    std::vector<int32_t> tutorialRecord = {1000, 1, 1, 1, 1, 1, 1, 7};
    // What the account holds of every resource but gold, which it holds 1000 of.
    uint32_t resources = 1000;
};

// What the gateway's version query answers: by default the sample build's
// own version and the numbers of the package it carries, so that nothing is
// fetched.
struct PeerVersions {
    std::string clientVersion = "1.0.0";
    std::string clientUrl;
    uint32_t resource = 3;
    uint32_t update = 5;
    uint32_t cfg = 4;
    uint32_t enforceUpdate = 0;
    std::string inputLog;
    // The switch object as JSON text ("" for none).
    std::string clientType;
};

struct PeerOptions {
    std::string host = "127.0.0.1";
    // 0: an ephemeral port.
    uint16_t entrancePort = 0;
    uint16_t gamePort = 0;
    uint16_t gatewayPort = 0;
    uint16_t packagePort = 0;
    // What the entrance reply names as the game server; the port defaults to the peer's own.
    std::string advertisedGameHost = "127.0.0.1";
    std::optional<uint32_t> advertisedGamePort;
    uint32_t serverLine = 1;
    // The entrance server closes its side after its reply.
    bool closeEntranceAfterReply = false;

    PeerAccount account;
    PeerVersions versions;
    // Building records per frame of the city stream.
    size_t buildingsPerPage = 2;
    // The server clock, milliseconds since 1970.
    uint64_t serverTimeMs = 1767225600000;
    // Server milliseconds per machine millisecond once the clock runs (`TestPeer::runClock`): the
    // clock rate of the client the peer serves (its --clock-rate), so that both count one time.
    uint32_t clockRate = 1;
    // The client's configuration database (database.cfg of the app folder), whose tables the
    // peer's rules read where they must agree with the client's (the free finish); "" for none.
    std::string configDatabase;

    CheckConstants check = defaultCheckConstants();
    // The counter the first client frame must carry; unset: whatever it carries.
    std::optional<uint32_t> firstCounter;
    // A frame with a wrong counter or check value ends its connection.
    bool closeOnFault = true;

    // Receives the peer's log lines (the program prints them).
    std::function<void(const std::string&)> log;

    // One account with one city of a few buildings, ready for the login road.
    static PeerOptions standard();
    // The sample player's city wall, on the layout's slot of the wall (the
    // client draws only the buildings the server sends), unless it has one.
    static void wallSampleCity(PeerCity& city);
    // The name of the second sample account, a newcomer whose tutorial has
    // not started, in a city of a level-1 city hall and empty plots.
    static constexpr const char* NEWCOMER = "newcomer";
    static PeerAccount newcomer();
    // The sample account of that name (the standard one is "player"), or none.
    static std::optional<PeerAccount> sampleAccount(const std::string& name);
};

}  // namespace testpeer
