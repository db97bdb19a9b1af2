#pragma once

namespace game {

class MessageRegistry;

// Binds the warRoom feature's writers and readers: the rallies (5214).
void registerWarRoomMessages(MessageRegistry& registry);

}  // namespace game
