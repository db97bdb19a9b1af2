#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// Opens the mail writer to a player, for the features below the mail (the
// prison's captor rows); set by the mail at start-up
// (`WriteMailMediator::registerOpener`). Unset, nothing opens.
struct MailHooks {
    static inline std::function<void(const std::string& name, uint32_t playerId)> writeTo;

    static void resetForTests() { writeTo = {}; }
};

}  // namespace game
