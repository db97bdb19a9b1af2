#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class BuildDataVo;

// The war-room building's panel on the common frame, for the player's
// war-room building; its rally tabs come with the alliance features.
class WarRoomMediator : public PanelMediator {
public:
    WarRoomMediator();

    // The player's war-room building, or null.
    BuildDataVo* buildingData = nullptr;
};

}  // namespace game
