/*
 * Fills in the times of a building's report when the given ones are placeholders.
 */
#include "game/data/vo/ResourceCollectVo.h"

#include "game/data/HeartBeat.h"

namespace game {

ResourceCollectVo::ResourceCollectVo(UInt64 idBuild, uint32_t collectTime, uint32_t updateTime,
                                     uint32_t amount)
    : idBuild(idBuild) {
    // Must run before the update time is set: an update time of 0 copies this one, and would copy
    // 0 otherwise.
    setLastCollectTime(collectTime);
    setLastUpdateTime(updateTime);
    nRecoverData = amount;
}

void ResourceCollectVo::setLastCollectTime(uint32_t value) {
    _nLastCollectTime =
        value <= 1 ? static_cast<uint32_t>(HeartBeat::getInstance().systemDate() / 1000) : value;
}

void ResourceCollectVo::setLastUpdateTime(uint32_t value) {
    _nLastUpdateTime = value == 0 ? _nLastCollectTime : value;
}

}  // namespace game
