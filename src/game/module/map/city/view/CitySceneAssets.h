#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/data/vo/BuildDataVo.h"
#include "runtime/render/Texture.h"

namespace rt {
class Juggler;
class MovieClip;
}  // namespace rt

namespace game {

// What the layers of the home city read: the building records, their rows,
// the pictures of the map atlases and the effect animations.
class CitySceneAssets {
public:
    // The records of the city; null before the first city.
    static std::vector<BuildDataVo>* records();
    // The first record of a slot, or null.
    static BuildDataVo* record(uint32_t index);
    // A picture of the loaded map atlases by name; null for "" or a missing one.
    static rt::TexturePtr texture(const std::string& name);
    static std::shared_ptr<const EffectCfgVo> effectRow(uint32_t id);
    // The type of a record as its "buildCommon" row gives it (0 without one).
    static uint32_t commonType(const BuildDataVo& record);
    // A level row's picture offset (a missing offset counts 0).
    static double offsetX(const BuildUplevCfgVo& row);
    static double offsetY(const BuildUplevCfgVo& row);

    // The clock the scene's clips and tweens run on.
    static std::shared_ptr<rt::Juggler> juggler();
    // The effect folder followed by the id.
    static std::string effectPath(uint32_t id);
    // A clip of an effect's frames at its row's rate and pivot, looping when
    // the row says so; untouchable.
    static std::shared_ptr<rt::MovieClip> makeClip(const std::vector<rt::TexturePtr>& frames,
                                                   const EffectCfgVo& row);
};

}  // namespace game
