#pragma once

#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// The recall prompt of a moving march: one recall item (or its price in
// gold) for calling the march back at once (march operation 2).
class MarchRecallPrompt {
public:
    static constexpr uint32_t RENDER_HEIGHT = 330, BUY_TYPE = 1001;

    static void open(const UInt64& idMarch, const std::string& titleKey);
};

}  // namespace game
