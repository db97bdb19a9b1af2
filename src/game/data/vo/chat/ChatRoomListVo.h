#pragma once

#include <cstdint>
#include <string>

namespace game {

// One chat room of the player's room list.
class ChatRoomListVo {
public:
    uint32_t nUnReadCount = 0;
    uint32_t idTalker = 0;  // the last speaker; 0 while the room has no message
    uint32_t idRoom = 0;
    std::string szRoomName;
    std::string szInitials;  // the last speaker's alliance initials
    std::string szTalkerName;
    std::string szText;   // the last message
    uint32_t joinId = 0;  // from the join reply; kept when the room is updated

    // The room's preview as plain text: the last speaker ("[tag]name") and,
    // on a second line, the last message; a fixed text while nobody spoke.
    std::string getWord() const;

    // The room as the room list (5132) carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nUnReadCount", vo.nUnReadCount).n("idTalker", vo.idTalker).n("idRoom", vo.idRoom);
        f.sz("szRoomName", vo.szRoomName, 64).sz("szInitials", vo.szInitials, 8);
        f.sz("szTalkerName", vo.szTalkerName, 32).sz("szText", vo.szText, 32);
    }
};

}  // namespace game
