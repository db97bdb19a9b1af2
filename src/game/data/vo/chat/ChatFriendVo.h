#pragma once

#include <cstdint>
#include <string>

namespace game {

// One entry of the friend list.
class ChatFriendVo {
public:
    static constexpr uint32_t RELATION_FRIEND = 1;
    static constexpr uint32_t RELATION_INVITED = 2;  // an invitation the player sent
    static constexpr uint32_t RELATION_INVITER = 4;  // an invitation the player received

    uint32_t idFriend = 0;
    uint32_t sLookFace = 0;
    uint32_t sStatus = 0;
    uint32_t nRelation = 0;
    uint32_t nTitle = 0;
    std::string szInitials;
    std::string szName;

    // "[tag]name", or the name alone without a tag; plain text.
    std::string getFullName() const { return szInitials.empty() ? szName : "[" + szInitials + "]" + szName; }
};

}  // namespace game
