#pragma once

namespace game {

class MessageRegistry;

// Binds the dayLogin feature's writers and readers.
void registerDayLoginMessages(MessageRegistry& registry);

}  // namespace game
