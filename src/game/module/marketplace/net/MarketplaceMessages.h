#pragma once

namespace game {

class MessageRegistry;

// Binds the marketplace feature's writers and readers.
void registerMarketplaceMessages(MessageRegistry& registry);

}  // namespace game
