/*
 * Works out the bank's amounts and looks up its plans and building values. It keeps no state, so
 * each lookup reads the static data or the city as it is at that moment.
 */
#include "game/module/treasury/logic/TreasuryRules.h"

#include <limits>

#include "game/common/ChooseArmyRules.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {

namespace {

constexpr int64_t WHOLE = 10000;
constexpr int64_t I32_MAX = std::numeric_limits<int32_t>::max();
constexpr int64_t I32_MIN = std::numeric_limits<int32_t>::min();

}  // namespace

// For 15001 at base rate 250 and bonus 50, 15001 × 10300 / 10000 is 15451.03, which gives 15451.
int32_t TreasuryRules::expectedReturn(int64_t amount, int64_t baseRate, int64_t bonus) {
    // Inputs are i32 wide, so the product fits 64 bits; C++ division cuts toward zero.
    const __int128 exact = __int128(amount) * (WHOLE + baseRate + bonus) / WHOLE;
    // Both limits are checked on the wide value, before the cast could wrap it.
    if (exact > I32_MAX) return int32_t(I32_MAX);
    if (exact < I32_MIN) return int32_t(I32_MIN);
    return int32_t(exact);
}

// The limit passed on is the i32 maximum, so the cast back to a signed number cannot turn
// negative.
int32_t TreasuryRules::typedAmount(std::string_view text) {
    return int32_t(ChooseArmyRules::typedCount(text, uint32_t(I32_MAX)));
}

std::shared_ptr<const bankVo> TreasuryRules::plan(uint32_t id) {
    auto data = MyStaticData::current();
    return data ? data->Bank.get(id) : nullptr;
}

// Without static data the list is empty, just as plan gives null.
std::vector<uint32_t> TreasuryRules::planIds() {
    std::vector<uint32_t> ids;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->Bank) ids.push_back(uint32_t(entry.key));
    return ids;
}

int32_t TreasuryRules::maxDeposit() {
    return CityLogic::getBuildTypeEffct(BuildType::TREASURY, 0, "effectvalue1");
}

int32_t TreasuryRules::levelBonus() {
    return CityLogic::getBuildTypeEffct(BuildType::TREASURY, 0, "effectvalue2");
}

}  // namespace game
