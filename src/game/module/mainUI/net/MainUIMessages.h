#pragma once

namespace game {

class MessageRegistry;

// Binds the HUD's part of the small-action reader: the garrison state.
void registerMainUIMessages(MessageRegistry& registry);

}  // namespace game
