#pragma once

#include "game/module/map/country/view/CountryMovieClipLayer.h"

namespace game {

// The state effects the scene draws: only those whose mapping row puts
// them on top (position 1).
class CountryTopEffectLayer : public CountryMovieClipLayer {
public:
    static constexpr uint32_t TOP = 1;

protected:
    void movieClipAdd(const CountryEffectData& data) override;
    void movieClipRemove(const CountryEffectData& data) override;
};

}  // namespace game
