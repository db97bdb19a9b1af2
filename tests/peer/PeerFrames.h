#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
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
    static constexpr uint16_t TIME_QUEUE = 5082;
    static constexpr uint16_t ITEM_INFO = 5031;
    static constexpr uint16_t USER_ATTR = 5003;
    static constexpr uint16_t RESOURCES = 5004;
    static constexpr uint16_t USER_TMP_DATA = 5007;
    static constexpr uint16_t SMALL_ACTION = 5008;
    static constexpr uint16_t ITEM_EFFECT = 5092;
    static constexpr uint16_t USER_ATTR_EXT = 5099;
    static constexpr uint16_t OPEN_SERVICE_SCRIPT = 5116;
    static constexpr uint16_t GAME_HINT = 5215;

    // One resource amount of 5004.
    struct Amount {
        uint32_t type = 0, value = 0, time = 0;
    };
    // One active item effect of 5092.
    struct Effect {
        uint32_t itemType = 0, data1 = 0, data2 = 0, startTime = 0, endTime = 0;
    };

    // One job of 5082 (the peer's ids are plain 64-bit numbers).
    struct Queue {
        uint64_t id = 0, targetId = 0;
        uint32_t type = 0, subType = 0, playerId = 0, startTime = 0, endTime = 0, speedUpTime = 0;
        uint32_t isUseHelp = 0, data1 = 0, data2 = 0, data3 = 0, data4 = 0;
    };
    // One bag item of 5031.
    struct Item {
        uint64_t id = 0;
        uint32_t itemType = 0, amount = 0, liftTime = 0, data1 = 0, data2 = 0;
    };
    // The head of 5031 behind its action and result.
    struct ItemHead {
        uint32_t userId = 0;
        uint64_t itemId = 0;
        uint32_t itemType = 0, count = 0, param1 = 0, param2 = 0, configCount = 0;
    };

    // Kick codes the peer itself uses.
    static constexpr uint32_t KICK_PASSWORD_ERROR = 1;

    // Result codes of the city stream.
    static constexpr uint16_t BUILD_PAGE = 14;
    static constexpr uint16_t BUILD_END = 15;

    // 101 from the table of LoginEntranceServerReceiveVo: the line, the game server's address and port.
    static Bytes entranceReply(uint32_t line, std::string_view gameHost, uint32_t gamePort);
    // 1005 or 5005 from the table of KickReasonReceiveVo: code, time, the other entrance's port and
    // address.
    static Bytes kick(uint16_t protocol, uint32_t code, uint32_t port = 0, std::string_view address = {},
                      uint32_t time = 0);
    // 1003 from the table of CityTempInfoReceiveVo: the player id and a summary per city.
    static Bytes cityList(const PeerAccount& account);
    // 5002 from the table of CityFullInfoReceiveVo, then the city's signature and home server group
    // when set.
    static Bytes cityFullInfo(const PeerAccount& account, const PeerCity& city);
    // 5081 action 1 from the table of CityBuildInfoReceiveVo: one page of building records (result 14).
    static Bytes buildingPage(const std::vector<PeerBuilding>& buildings);
    // 5081 action 1 with result 15: the end of the city stream.
    static Bytes buildingEnd();
    // 5081 action 8: changed buildings, laid out as a stream page.
    static Bytes buildingUpdate(const std::vector<PeerBuilding>& buildings);
    // 5081 action 4: the id of the demolished building.
    static Bytes buildingDestroyed(uint64_t id);
    // 5081 or 5082 with an action and a result and nothing after them.
    static Bytes cityBuildReply(uint16_t action, uint16_t result);
    static Bytes timeQueueReply(uint16_t action, uint16_t result);
    // 5082 with result 0 from the table of TimeQueueReceiveVo: zero lead-in words and the jobs.
    static Bytes timeQueues(uint16_t action, const std::vector<Queue>& queues);
    // 5031 from the table of ItemInfoReceiveVo: action and result; with result 0 the head and the items.
    static Bytes itemInfo(uint16_t action, uint16_t result, const std::vector<Item>& items,
                          const ItemHead& head);
    // The same with an empty head.
    static Bytes itemInfo(uint16_t action, uint16_t result, const std::vector<Item>& items = {});
    // 5001 action 1: the server time in milliseconds.
    static Bytes serverTime(uint64_t millis);
    // 5001 with an action and a result and nothing after them.
    static Bytes systemReply(uint16_t action, uint16_t result);

    // 5003 from the table of UserAttrInfoReceiveVo: a zero word and the (attribute index, value) entries.
    static Bytes userAttrs(const std::vector<std::pair<uint32_t, uint32_t>>& entries);
    // 5004 from the table of CityResourceInfoReceiveVo: the action, a zero word and the amounts.
    static Bytes resources(uint32_t action, const std::vector<Amount>& amounts);
    // 5099: action and result; with result 0 the count (the number of values
    // unless given) and the 64-bit values.
    static Bytes userAttrExt(uint16_t action, uint16_t result, const std::vector<uint64_t>& values,
                             std::optional<uint32_t> count = std::nullopt);
    // 5007 from the table of UserTmpDataReceiveVo: action, result, record id, end flag and the values.
    static Bytes userTmpData(uint16_t action, uint16_t result, uint32_t id, uint32_t endFlag,
                             const std::vector<int32_t>& values);
    // 5008 from the table of SmallActionReceiveVo: action and result; with result 0 the values.
    static Bytes smallAction(uint16_t action, uint16_t result, const std::vector<uint32_t>& params);
    // 5092 from the table of ItemAddEffectReceiveVo: action and result; with result 0 the user id and
    // the effects.
    static Bytes itemEffects(uint16_t action, uint16_t result, uint32_t userId,
                             const std::vector<Effect>& effects);
    // 5116: result; with result 0 the table of OpenServiceScriptReceiveVo: the data word, the action id
    // and five values.
    static Bytes openServiceScript(uint16_t result, uint16_t data, uint32_t id,
                                   const std::array<uint32_t, 5>& params);
    // 5215: the table of HintReceiveVo (type and parameters), then the text to the end.
    static Bytes gameHint(int16_t type, std::string_view text, int16_t param = 0, int32_t nParam = 0,
                          uint64_t i64Param = 0);
};

}  // namespace testpeer
