#pragma once

namespace game {

class MessageRegistry;

// Binds the chat feature's writers and readers.
void registerChatMessages(MessageRegistry& registry);

}  // namespace game
