#pragma once

#include <cstdint>

namespace game {

// The rank of a member of a chat room.
class ChatRoomMemberType {
public:
    static constexpr uint32_t ROOM_MEMBER_IDENTITY_CREATER = 1;
    static constexpr uint32_t ROOM_MEMBER_IDENTITY_ADMIN = 2;
    static constexpr uint32_t ROOM_MEMBER_IDENTITY_MEDIATOR = 3;
    static constexpr uint32_t ROOM_MEMBER_IDENTITY_MEMBER = 4;
    static constexpr uint32_t ROOM_MEMBER_IDENTITY_BLACK = 5;
};

}  // namespace game
