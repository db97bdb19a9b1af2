#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One chat message.
class ChatVo {
public:
    // The sender id of system messages.
    static constexpr uint32_t SYSTEM_ID = 5001;
    // The most characters of a ticker line's text (the markup not counted)
    // before it is cut and "..." follows.
    static constexpr size_t TICKER_CHARS = 30;
    // The red of a VIP level in a chat line.
    static constexpr const char* VIP_COLOUR = "#f00000";

    std::string szName;          // sender name
    std::string szAllinaceFlag;  // the sender's alliance initials; "" when none
    uint32_t nId = 0;            // sender id
    std::string szContents;
    uint32_t nSendTime = 0;  // seconds of the server clock
    uint32_t type = 0;       // channel: 1 world, 2 alliance, 3 room, 4 friend
    uint32_t roomId = 0;     // room id (3) or the other player's id (4); 0 otherwise
    uint32_t lookFace = 0;   // 0 for system broadcasts and announcements
    uint32_t vip = 0;
    // A player's message: whether the VIP mark shows. A system message:
    // whether the text is a configured text's id with its arguments.
    bool vipAct = false;
    uint32_t serverId = 0;  // the sender's home kingdom; 0 when not given

    bool isSystem() const { return nId == SYSTEM_ID; }
    // The sender's home kingdom is known and is not the player's.
    bool isOtherServer() const;
    // The sender as shown: the configured name of the system sender; a player
    // of another kingdom with "{kingdom}" before the name; else the name.
    std::string fullName() const;
    // One line of the HUD ticker, as markup. Player names, tags and texts are
    // escaped; unless `full`, text beyond TICKER_CHARS characters is cut.
    std::string getOutWord(bool full = false) const;
    // The two lines (sender, then text) of the chat list, as markup, the VIP
    // level in `vipColour` (the record's own red unless a view asks another).
    std::string getWord(std::string_view vipColour = VIP_COLOUR) const;
    // The line's age against the server clock, plain; getTime() is it in the age colour.
    std::string age() const;
    std::string getTime() const;

private:
    // The text of a system message, its configured text resolved.
    std::string systemText() const;
};

}  // namespace game
