#pragma once

#include <cstdint>

namespace game {

// The actions of the system message 5001.
class SystemInitCompleteActionType {
public:
    // The server time; also the keep-alive.
    static constexpr uint32_t REQ_HEART = 1;
    // The client has received its city.
    static constexpr uint32_t INIT_COMPLETE = 2;
    static constexpr uint32_t GET_MARK_DATA = 102;
    static constexpr uint32_t REQ_ITEMLIST = 103;
    static constexpr uint32_t GET_ALL_QUEUE = 1000;
    // Makes the server send the item-effect list.
    static constexpr uint32_t GET_ITEM_ADD_EFFECT = 1001;
};

}  // namespace game
