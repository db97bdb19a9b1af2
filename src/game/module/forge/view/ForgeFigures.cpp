/*
 * Works out forging times, prices and life spans from an equipment row and the player's bonuses.
 * Bonuses are turned into whole hundredths of a percent first, and the rest is integer arithmetic
 * that rounds down.
 */
#include "game/module/forge/view/ForgeFigures.h"

#include <algorithm>
#include <cmath>

#include "game/common/EffectTotals.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/utils/TimeToMoney.h"

namespace game {

namespace {

constexpr int64_t WHOLE = 10000;  // 100 % in hundredths of a percent

}  // namespace

// Rounds instead of cutting: 0.29 times 100 is slightly under 29 in binary and would become 28.
// NaN and infinity count as no bonus.
int64_t ForgeFigures::hundredths(double percent) {
    if (!std::isfinite(percent)) return 0;
    return std::llround(percent * 100);
}

// A negative reduction leaves the price as it is, and 100 % or more makes it 0, which also keeps
// WHOLE - off from going negative.
uint64_t ForgeFigures::less(uint64_t value, int64_t off) {
    if (off <= 0) return value;
    if (off >= WHOLE) return 0;
    return value * uint64_t(WHOLE - off) / WHOLE;
}

// At -100 % or below the divisor would be zero or negative, so the time stays unchanged. At +50 %,
// 100 s become 1000000 / 15000, cut to 66.
uint64_t ForgeFigures::faster(uint64_t seconds, int64_t speed) {
    if (speed <= -WHOLE) return seconds;
    return seconds * WHOLE / uint64_t(WHOLE + speed);
}

uint64_t ForgeFigures::longer(uint64_t seconds, int64_t more) {
    if (more <= -WHOLE) return 0;
    return seconds * uint64_t(WHOLE + more) / WHOLE;
}

int64_t ForgeFigures::speedBonus() {
    return hundredths(EffectTotals::research(ForgeLogic::FORGE_SPEED_EFFECT)) +
           hundredths(CityLogic::getTotalEffevtValue(ForgeLogic::FORGE_SPEED_EFFECT));
}

int64_t ForgeFigures::coinReduction() {
    return hundredths(EffectTotals::research(ForgeLogic::COIN_PRICE_EFFECT));
}

int64_t ForgeFigures::lifeBonus() {
    return hundredths(EffectTotals::research(ForgeLogic::ARTIFACT_LIFE_EFFECT));
}

uint64_t ForgeFigures::forgeSeconds(const EquipCfgVo& row) {
    return faster(row.make_time, speedBonus());
}

// A row without a recipe gives 0, the same value as a full reduction.
uint64_t ForgeFigures::coinPrice(const EquipCfgVo& row) {
    auto recipe = ForgeLogic::getEquipPeifangVo(row);
    return recipe ? less(recipe->cost_price, coinReduction()) : 0;
}

uint64_t ForgeFigures::lifeSeconds(const EquipCfgVo& row) {
    return longer(row.life_span, lifeBonus());
}

bool ForgeFigures::goldPrice(const EquipCfgVo& row, uint64_t& price) {
    const uint64_t seconds = forgeSeconds(row);
    // Capped before the cast, since a longer time would wrap round to a small one and a low price.
    // When no cost is found, price is left untouched.
    auto cost = TimeToMoney::calculateTimeToCost(uint32_t(std::min<uint64_t>(seconds, UINT32_MAX)));
    if (!cost) return false;
    price = *cost;
    return true;
}

}  // namespace game
