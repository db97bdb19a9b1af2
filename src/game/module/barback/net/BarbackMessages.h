#pragma once

namespace game {

class MessageRegistry;

// Binds the barback feature's writers and readers.
void registerBarbackMessages(MessageRegistry& registry);

}  // namespace game
