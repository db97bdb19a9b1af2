#pragma once

#include "engine/display/JButton.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/panel/BuildingMediator.h"

namespace game {

// The treasury's panels keep their investment: the left button works only
// while the building has a job to cancel, never as a demolish.
inline void enableCancelOnly(BuildingMediator& panel) {
    const auto& view = panel.buildingView();
    if (!view || !view->dispBtn || !panel.buildingData()) return;
    view->dispBtn->setEnabled(panel.buildingData()->status != 0);
}

}  // namespace game
