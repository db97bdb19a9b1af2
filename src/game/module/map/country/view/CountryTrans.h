#pragma once

#include <optional>
#include <vector>

#include "game/module/map/country/view/CountryBuildLayer.h"
#include "runtime/display/MovieClip.h"

namespace game {

// One run of the teleport effect: an arrival keeps the object's event data
// to place it when the clip ends; a departure keeps none.
class CountryTrans : public rt::MovieClip {
public:
    explicit CountryTrans(const std::vector<rt::TexturePtr>& textures, double fps = 12)
        : MovieClip(textures, fps) {}

    std::optional<CountryBuildEventData> transData;
};

}  // namespace game
