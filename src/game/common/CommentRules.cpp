/*
 * Answers small questions about a comment from the city data, the server clock and the portrait
 * table.
 */
#include "game/common/CommentRules.h"

#include "engine/utils/TimerUtils.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/tables/HeroIconCfgLogic.h"

namespace game {

bool CommentRules::isViewer(const UInt64& id) {
    // The ids are compared as decimal text; without city data nobody is the viewer.
    return CityData::cityDataFull && id.toString() == std::to_string(CityData::cityDataFull->cityId);
}

std::string CommentRules::age(uint32_t writtenSeconds) {
    // Both times are in milliseconds; converting to double first keeps the product from wrapping
    // at 32 bits.
    return engine::TimerUtils::getCurrentCompare(double(HeartBeat::getInstance().systemDate()),
                                                 double(writtenSeconds) * 1000);
}

std::string CommentRules::portraitUrl(uint32_t lookface) {
    return HeroIconCfgLogic::url(lookface == 0 ? 1 : lookface);
}

}  // namespace game
