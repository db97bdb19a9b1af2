/*
 * Totals one effect over the hero, VIP, research, city and increment sources, then adds an award
 * from a registered function for the kill award effects. AltarLogic supplies that function, so
 * this code needs no include of it.
 */
#include "game/common/InformationLogic.h"

#include <algorithm>
#include <iterator>

#include "game/common/EffectTotals.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/IncrementData.h"

namespace game {

namespace {

// A function-local static exists from its first use, so registering never meets an unbuilt object.
InformationLogic::AwardSource& awardSource() {
    static InformationLogic::AwardSource source;
    return source;
}

}  // namespace

double InformationLogic::getTotalEffevtValue(uint32_t effect) {
    double total = EffectTotals::hero(effect) + VIPLogic::getInstance().getTotalEffevtValue2(effect) +
                   EffectTotals::research(effect) + EffectTotals::city(effect) +
                   IncrementData::getInstance().getTotalEffevtValue(effect);
    const bool awarded = std::find(std::begin(KILL_AWARD_EFFECTS), std::end(KILL_AWARD_EFFECTS), effect) !=
                         std::end(KILL_AWARD_EFFECTS);
    // The source is tested first because calling an empty std::function throws.
    if (awarded && awardSource()) total += awardSource()(effect);
    return total;
}

void InformationLogic::setAwardSource(AwardSource source) {
    awardSource() = std::move(source);
}

}  // namespace game
