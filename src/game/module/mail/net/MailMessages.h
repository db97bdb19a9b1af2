#pragma once

namespace game {

class MessageRegistry;

// Binds the mail feature's writers and readers.
void registerMailMessages(MessageRegistry& registry);

}  // namespace game
