#pragma once

#include <cstdint>
#include <string>

namespace testpeer {

class PeerChat;

// The sample's chat rooms and invitations beyond the first room: "Lantern",
// run by Ann with a member of every identity, which the player may join by
// name; "Keep", the player's own, with a member of each identity the owner
// can give; a friend request the player sent to Anders. The other players
// named here may be asked as friends.
struct PeerChatRooms {
    static constexpr uint32_t LANTERN = 310, KEEP = 320;
    static void give(PeerChat& chat, uint32_t self, const std::string& selfName);
};

}  // namespace testpeer
