#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "peer/PeerOptions.h"

namespace testpeer {

// The server frames the peer sends, built from their layouts; tests use them
// to script extra frames.
class PeerFrames {
public:
    using Bytes = std::vector<uint8_t>;

    // Protocol ids the peer speaks.
    static constexpr uint16_t ENTRANCE = 101;
    static constexpr uint16_t GAME_LOGIN = 1001;
    static constexpr uint16_t SELECT_CITY = 1002;
    static constexpr uint16_t CITY_LIST = 1003;
    static constexpr uint16_t LOGIN_KICK = 1005;
    static constexpr uint16_t SYSTEM = 5001;
    static constexpr uint16_t CITY_FULL_INFO = 5002;
    static constexpr uint16_t KICK = 5005;
    static constexpr uint16_t CITY_BUILD_INFO = 5081;

    // Kick codes the peer itself uses.
    static constexpr uint32_t KICK_PASSWORD_ERROR = 1;

    // Result codes of the city stream.
    static constexpr uint16_t BUILD_PAGE = 14;
    static constexpr uint16_t BUILD_END = 15;

    // 101: the line, the game server's address (16-byte text) and port.
    static Bytes entranceReply(uint32_t line, std::string_view gameHost, uint32_t gamePort);
    // 1005 or 5005: code, time, the other entrance's port and address (64-byte text).
    static Bytes kick(uint16_t protocol, uint32_t code, uint32_t port = 0, std::string_view address = {},
                      uint32_t time = 0);
    // 1003: the player id and a 132-byte summary per city.
    static Bytes cityList(const PeerAccount& account);
    // 5002: the 116-byte fixed part for the city.
    static Bytes cityFullInfo(const PeerAccount& account, const PeerCity& city);
    // 5081 action 1: one page of building records (result 14).
    static Bytes buildingPage(const std::vector<PeerBuilding>& buildings);
    // 5081 action 1 with result 15: the end of the city stream.
    static Bytes buildingEnd();
    // 5001 action 1: the server time in milliseconds.
    static Bytes serverTime(uint64_t millis);
    // 5001 with an action and a result and nothing after them.
    static Bytes systemReply(uint16_t action, uint16_t result);
};

}  // namespace testpeer
