/*
 * Passes an effect to `CountryMovieClipLayer` only if it has a mapping row at `TOP`. Adds and
 * removals share the same test, so they stay paired.
 */
#include "game/module/map/country/view/CountryTopEffectLayer.h"

#include "game/configs/database/vo/CountryEffectMappingCfgVo.h"

namespace game {

void CountryTopEffectLayer::movieClipAdd(const CountryEffectData& data) {
    if (data.mappingVo && data.mappingVo->position == TOP) CountryMovieClipLayer::movieClipAdd(data);
}

void CountryTopEffectLayer::movieClipRemove(const CountryEffectData& data) {
    if (data.mappingVo && data.mappingVo->position == TOP) CountryMovieClipLayer::movieClipRemove(data);
}

}  // namespace game
