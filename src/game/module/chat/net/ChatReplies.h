#pragma once

#include <cstdint>

namespace game {

// What several chat replies do alike.
namespace chatreply {

// Shows the language text under `key` as a toast.
void toast(const char* key);
// The player left a room (dismissed or kicked): the room goes, and the chat
// returns to the world channel.
void leaveRoom(uint32_t roomId);

}  // namespace chatreply

}  // namespace game
