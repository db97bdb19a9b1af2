#pragma once

#include "game/module/map/city/view/CityLayerBase.h"

namespace game {

// The pictures the layout file puts above the buildings; made once, never changed.
class CityMapTop : public CityLayerBase {
public:
    void initialize() override;
};

}  // namespace game
