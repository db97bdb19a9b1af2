#pragma once

#include <cstdint>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace game {

// The chat window on the common frame, titled by the channel it shows. For
// now it shows no lines.
class ChatSkin : public PanelBaseSkin {
public:
    static constexpr uint32_t WORLD = 0;
    static constexpr uint32_t ALLIANCE = 1;
    // The tab to open on; the opener may choose it first.
    static inline uint32_t TEMP_INDEX = WORLD;

    // The tab the window shows: the alliance tab only for a player in an alliance.
    static uint32_t shownTab();

protected:
    void initialize() override;
};

}  // namespace game
