#pragma once

#include "game/customUI/suspend/SuspendRender.h"

namespace game {

// The pop-up of another alliance's castle: an empty frame until castles
// offer something; it has no pop-up id.
class MapAllianceOtherCityRender : public SuspendRender {
public:
    static constexpr double WIDTH = 540;
    static constexpr double HEIGHT = 530;

    MapAllianceOtherCityRender() : SuspendRender(WIDTH, HEIGHT) {}
};

}  // namespace game
