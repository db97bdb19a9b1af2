#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "runtime/geom/Point.h"

namespace game {

// The bookmark requests (5226).
class PosCollectNetLogic {
public:
    // A new bookmark of a kind (1 friend, 2 enemy, 3 other) on a cell of a kingdom.
    static void addPos(const rt::Point& pos, const std::string& label, uint32_t kind, uint32_t serverGroup);
    static void removePos(const UInt64& key);
    // The whole list, in frames ending with an end flag of 1.
    static void queryPos();
    // A new kind and label for a bookmark.
    static void updatePos(const UInt64& key, uint32_t kind, const std::string& label);
};

}  // namespace game
