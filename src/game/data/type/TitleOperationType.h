#pragma once

#include <cstdint>

namespace game {

class TitleOperationType {
public:
    // The king's title id; the list of titles to grant leaves it out.
    static constexpr uint32_t TITLE_KING = 95;
};

}  // namespace game
