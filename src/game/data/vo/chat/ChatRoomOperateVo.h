#pragma once

#include <cstdint>
#include <string>

namespace game {

// One member of a chat room.
class ChatRoomOperateVo {
public:
    uint32_t idMember = 0;
    uint32_t sLookFace = 0;
    uint32_t sIdentify = 0;  // the member's role (ChatRoomMemberType)
    uint32_t nData = 0;
    std::string szInitials;
    std::string szName;
};

}  // namespace game
