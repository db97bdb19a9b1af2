#pragma once

#include <cstdint>
#include <string>

namespace game {

// One chat message.
class ChatVo {
public:
    // The sender id of system messages.
    static constexpr uint32_t SYSTEM_ID = 5001;

    std::string szName;          // sender name
    std::string szAllinaceFlag;  // the sender's alliance initials; "" when none
    uint32_t nId = 0;            // sender id
    std::string szContents;
    uint32_t nSendTime = 0;  // seconds of the server clock
    uint32_t type = 0;       // channel: 1 world, 2 alliance, 3 room, 4 friend
    uint32_t roomId = 0;     // room id (3) or the other player's id (4); 0 otherwise
    uint32_t lookFace = 0;
    uint32_t vip = 0;
    bool vipAct = false;
    uint32_t serverId = 0;

    bool isSystem() const { return nId == SYSTEM_ID; }
};

}  // namespace game
