#pragma once

namespace game {

class MessageRegistry;

// Binds the hospital feature's writers and readers.
void registerHospitalMessages(MessageRegistry& registry);

}  // namespace game
