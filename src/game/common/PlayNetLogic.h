#pragma once

#include <cstdint>
#include <string>

namespace game {

// The search by name that the friend search, the mail form, the alliance
// invitation page and the more menu share.
class PlayNetLogic {
public:
    // Sends the search (5084), then empties the search store so that the
    // answer fills empty lists.
    static void queryUserNameInfo(const std::string& userName, uint32_t rang = 0);
};

}  // namespace game
