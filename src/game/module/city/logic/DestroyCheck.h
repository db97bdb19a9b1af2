#pragma once

#include <cstdint>
#include <span>

namespace game {

// What stands in the way of demolishing a building type: a refusal, or a
// question the player must answer first, each with its language key and
// the state that makes it apply. A type's checks are tried in table order.
struct DestroyCheck {
    enum class Kind { Refuse, Confirm };

    uint32_t type;
    Kind kind;
    const char* key;
    bool (*applies)();

    static std::span<const DestroyCheck> table();
    // The first check of the type that applies now, or null: demolish at once.
    static const DestroyCheck* of(uint32_t type);
};

}  // namespace game
