#pragma once

#include <cstdint>
#include <string>

namespace game {

// What the send button does with a typed line, in this order: the world
// channel's city-hall gate, blanks, a game-master command ("!" first, only
// with the debug switch), the sensitive-word mask, the channel's cool-down,
// then the channel's own condition. Only the server's echo shows the line.
class ChatSendRules {
public:
    // The channel the line goes to: the list's type and its room or friend.
    struct Channel {
        uint32_t type = 0;
        uint32_t roomId = 0;
        uint32_t friendId = 0;
    };
    enum class Outcome {
        Nothing,  // nothing sent, the text stays
        Refused,  // a toast said why; the text stays
        Cleared,  // sent, or dropped for a channel that cannot take it; the input empties
    };

    // The lowest city-hall level that may write in world chat (3 unless configured).
    static uint32_t chatLevel();
    static Outcome send(const Channel& channel, const std::string& text, uint32_t chatLevel);
};

}  // namespace game
