// Comment replies (5136) and comment answers (5105) as the server sends them.
#pragma once

#include <string>

#include "game/net/support/WireBytes.h"

namespace informationtest {

struct Comment {
    uint32_t action = 1;  // 1 a board, 2 a dialog
    uint32_t result = 0;  // 0 whole, 2 more to come, 3 the last
    uint32_t owner = 42;  // whose board
    uint32_t id = 9001;
    uint32_t writer = 70001;
    uint32_t lookface = 2, vip = 1, rank = 3, allianceIcon = 1;
    std::string name = "Ann", initials = "WLF";
    uint32_t time = 1767225600;
    std::string text = "Hi";
};

inline nettest::Bytes commentFrame(const Comment& c) {
    nettest::WireBytes body;
    body.u16(c.action).u16(c.result).u64(c.owner, 0).u16(1).u16(uint32_t(c.text.size())).u64(c.id, 0);
    body.u64(c.writer, 0).u16(c.lookface).u16(c.vip).u64(7, 0).u16(c.rank).u16(c.allianceIcon);
    body.text(c.name, 32).text(c.initials, 8).u32(c.time).u64(0, 0).u32(0).raw(c.text);
    return body;
}

// The answer to a comment written (action 2) or deleted (3) about that player.
inline nettest::Bytes commentAnswer(uint32_t action, uint32_t result, uint32_t player) {
    return nettest::WireBytes().u64(player, 0).u16(action).u16(result).u16(0).u16(0);
}

}  // namespace informationtest
