#pragma once

#include <cstdint>

namespace game {

// The chat room types.
class ChatType {
public:
    static constexpr uint32_t WOD = 1;  // world
    static constexpr uint32_t ALA = 2;  // alliance
    static constexpr uint32_t ROM = 3;  // a chat room
    static constexpr uint32_t FRI = 4;  // a friend
};

}  // namespace game
