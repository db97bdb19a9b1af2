#pragma once

#include "game/module/map/country/view/buildUI/MapBuildNullRender.h"

namespace game {

// The pop-up of a city of another alliance: the foreign city's actions,
// under its own pop-up id.
class MapBuildOtherRender : public MapBuildNullRender {
public:
    static constexpr const char* ID = "MapBuildOtherRender";

    MapBuildOtherRender() { _suspendId = ID; }
};

}  // namespace game
