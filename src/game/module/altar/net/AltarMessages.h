#pragma once

namespace game {

class MessageRegistry;

// Binds the altar's part of the small-action reader: its times.
void registerAltarMessages(MessageRegistry& registry);

}  // namespace game
