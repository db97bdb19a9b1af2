/*
 * Finds an effect's row and atlas path and builds a clip from the row and the frames the caller
 * supplies.
 */
#include "game/common/EffectClips.h"

#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/data/MyStaticData.h"
#include "runtime/display/MovieClip.h"

namespace game {

std::string EffectClips::effectPath(uint32_t id) {
    return AssetsPathConfig::EFFECT_PATH + std::to_string(id);
}

std::shared_ptr<rt::MovieClip> EffectClips::makeClip(const std::vector<rt::TexturePtr>& frames,
                                                     const EffectCfgVo& row) {
    auto clip = std::make_shared<rt::MovieClip>(frames, row.fps > 0 ? double(row.fps) : 12.0);
    // Only a loop value of 1 repeats; other values turn looping off.
    clip->setLoop(row.loop == 1);
    clip->setPivotX(row.pivotX);
    clip->setPivotY(row.pivotY);
    clip->setTouchable(false);
    return clip;
}

std::shared_ptr<const EffectCfgVo> EffectClips::effectRow(uint32_t id) {
    auto data = MyStaticData::current();
    // Null stands both for absent tables and for an unknown id, so check it before passing the row
    // to makeClip, which takes a reference.
    return data ? data->effectTable().get(id) : nullptr;
}

}  // namespace game
