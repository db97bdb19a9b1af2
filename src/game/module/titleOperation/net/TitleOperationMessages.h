#pragma once

namespace game {

class MessageRegistry;

// Binds the titleOperation feature's writers and readers.
void registerTitleOperationMessages(MessageRegistry& registry);

}  // namespace game
