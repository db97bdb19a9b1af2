#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply 5002 (`CITY_FULL_INFO`), no action and result header: the player and
// the chosen city. A fixed part of 116 bytes, then optionally a 64-byte
// signature and, behind it, an optional u16 home server group; a frame that
// ends inside an optional field is refused. The summary of the city in the
// login list supplies the resources, VIP values and score until their own
// messages arrive; the kingdom list is asked for at the end.
class CityFullInfoReceive : public ReceiveAction {
public:
    static constexpr size_t FIXED_SIZE = 116;
    static constexpr size_t NAME_WIDTH = 32;
    static constexpr size_t INITIALS_WIDTH = 8;
    static constexpr size_t SIGNATURE_SIZE = 64;
    static constexpr size_t HOME_GROUP_SIZE = 2;

    void processor(rt::ByteArray& bytes) override;

    // What features start once the city and the player record are stored
    // (the kingdom list is asked for then).
    std::vector<std::function<void()>> cityStoredHooks;
};

}  // namespace game
