#pragma once

#include <cstdint>

namespace game {

// The actions of the resource message 5004.
class ResourceInfoActionType {
public:
    // Amounts pushed by the server.
    static constexpr uint32_t UPDATE = 1;
    // The client asks for all amounts.
    static constexpr uint32_t QUERY = 2;
};

}  // namespace game
