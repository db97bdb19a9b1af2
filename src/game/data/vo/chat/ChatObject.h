#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/chat/ChatVo.h"

namespace game {

// The messages of one conversation, oldest first.
class ChatObject {
public:
    std::vector<std::shared_ptr<ChatVo>> list;
    uint32_t unRead = 0;
    uint32_t counts = 0;  // the server's total; 0 until a reply carries it
    uint32_t page = 0;    // the history page most recently received
    bool hasNoData = true;
};

}  // namespace game
