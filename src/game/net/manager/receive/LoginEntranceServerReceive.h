#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply 101: u32 line, the game server's address (16-byte text) and u32 port.
// Stores them in GameConfig, then leaves the entrance for the game server.
class LoginEntranceServerReceive : public ReceiveAction {
public:
    static constexpr size_t ADDRESS_WIDTH = 16;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
