#pragma once

#include <cstdint>
#include <string>

#include "peer/PeerChat.h"

namespace testpeer {

// The sample's chat rooms and invitations beyond the first room: "Lantern",
// run by Ann with a member of every identity, which the player may join by
// name; "Keep", the player's own, with a member of each identity the owner
// can give; a friend request the player sent to Anders. The other players
// named here may be asked as friends. The sample's rooms, "Harbour" among
// them, lie below the ids the peer gives the rooms the player creates, so
// that a new room never takes the place of one of them.
struct PeerChatRooms {
    static constexpr uint32_t HARBOUR = 200, LANTERN = 210, KEEP = 220;
    static_assert(HARBOUR < PeerChat::FIRST_ROOM && LANTERN < PeerChat::FIRST_ROOM &&
                  KEEP < PeerChat::FIRST_ROOM);
    static void give(PeerChat& chat, uint32_t self, const std::string& selfName);
};

}  // namespace testpeer
