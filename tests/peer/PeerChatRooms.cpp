/*
 * Fills a PeerChat's public maps with fixed players, two rooms and one friend entry, assigning by
 * id, so a second call puts the same entries back instead of adding more.
 */
#include "peer/PeerChatRooms.h"

#include "peer/PeerChat.h"

namespace testpeer {

namespace {

// The room identities: owner, manager, speaker, member, muted.
constexpr uint16_t MANAGER = 2, SPEAKER = 3, MUTED = 5;
// Relation 2 of PeerChat::Friend, a request the player sent.
constexpr uint32_t ASKED = 2;

}  // namespace

void PeerChatRooms::give(PeerChat& chat, uint32_t self, const std::string& selfName) {
    chat.players[70004] = "Ana";
    chat.players[70005] = "Anders";
    chat.rooms[LANTERN] = {"Lantern",
                           "Mind_the_light",
                           {{70001, PeerChat::OWNER, "Ann"},
                            {70002, MANAGER, "Bob"},
                            {70003, SPEAKER, "Cid"},
                            {70004, PeerChat::MEMBER, "Ana"},
                            {70005, MUTED, "Anders"}}};
    // Of the two rooms, only this one lists `self`; roles 2 to 5 have one other holder each.
    chat.rooms[KEEP] = {"Keep",
                        "Hold_the_gate",
                        {{self, PeerChat::OWNER, selfName},
                         {70002, MANAGER, "Bob"},
                         {70003, SPEAKER, "Cid"},
                         {70004, PeerChat::MEMBER, "Ana"},
                         {70005, MUTED, "Anders"}}};
    chat.friends[70005] = {ASKED, 0, "Anders"};
}

}  // namespace testpeer
