/*
 * Forwards the layers' lookups to the owners of the data: records come from CityData and
 * CityLogic, pictures from the shared map atlas manager, rows and clips from EffectClips. Nothing
 * is cached here, so each call sees what those owners hold at that moment.
 */
#include "game/module/map/city/view/CitySceneAssets.h"

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/common/EffectClips.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/module/city/logic/CityLogic.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/MovieClip.h"

namespace game {

std::vector<BuildDataVo>* CitySceneAssets::records() {
    // The pointer aims into cityDataFull and is valid only as long as that object lives.
    return CityData::cityDataFull ? &CityData::cityDataFull->buildData : nullptr;
}

BuildDataVo* CitySceneAssets::record(uint32_t index) {
    return CityLogic::getBuildForIndex(index);
}

rt::TexturePtr CitySceneAssets::texture(const std::string& name) {
    if (name.empty() || !engine::Pools::isoAssetsManager) return nullptr;
    return engine::Pools::isoAssetsManager->getTexture(name);
}

std::shared_ptr<const EffectCfgVo> CitySceneAssets::effectRow(uint32_t id) {
    return EffectClips::effectRow(id);
}

uint32_t CitySceneAssets::commonType(const BuildDataVo& record) {
    // The record's type is the key of the lookup; the answer is the type field of the row found.
    auto row = CityLogic::getBuildStaticData(record.type);
    return row ? row->type : 0;
}

double CitySceneAssets::offsetX(const BuildUplevCfgVo& row) {
    // A NaN or infinite offset would spoil any position it is added to, so it becomes 0; -12.5
    // passes unchanged.
    return std::isfinite(row.offsetsX) ? row.offsetsX : 0;
}

double CitySceneAssets::offsetY(const BuildUplevCfgVo& row) {
    return std::isfinite(row.offsetsY) ? row.offsetsY : 0;
}

std::shared_ptr<rt::Juggler> CitySceneAssets::juggler() {
    return engine::StageConstants::frameJuggler();
}

std::string CitySceneAssets::effectPath(uint32_t id) {
    return EffectClips::effectPath(id);
}

std::shared_ptr<rt::MovieClip> CitySceneAssets::makeClip(const std::vector<rt::TexturePtr>& frames,
                                                         const EffectCfgVo& row) {
    return EffectClips::makeClip(frames, row);
}

}  // namespace game
