/*
 * Turns a goal's recharged sum nData1 and target nData2 into a bar ratio, a missing amount and the
 * card's sentence. The missing cents are 0 in exactly the cases where ratio() gives 1, a target of
 * 0 included.
 */
#include "game/module/pay/logic/GoalProgress.h"

#include <algorithm>

#include "engine/core/GameConfig.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/type/PayDirectStaticType.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/InternationalMoneyUtils.h"

namespace game {

double GoalProgress::ratio(const PayGiftReceiveVo& goal) {
    if (goal.nData2 == 0) return 1;
    return std::min(1.0, double(goal.nData1) / double(goal.nData2));
}

double GoalProgress::remaining(const PayGiftReceiveVo& goal) {
    // Compared before subtracting because both are unsigned: 30 recharged of 10 would wrap to a
    // huge number instead of giving 0.
    const uint32_t cents = goal.nData2 > goal.nData1 ? goal.nData2 - goal.nData1 : 0;
    if (cents == 0) return 0;
    return InternationalMoneyUtils::instance().toConvert(cents / 100.0, engine::GameConfig::MONEY_FLAG);
}

std::string GoalProgress::text(const PayGiftReceiveVo& goal) {
    const double missing = remaining(goal);
    if (missing == 0) return TypeTexts::word("buy.awardBuyPageListItem.totalaward1");
    const std::string amount = InternationalMoneyUtils::shortestText(missing);
    // This end value marks a goal without an end, so no date is shown; any other is in seconds and
    // becomes milliseconds.
    if (goal.nEndTime == PayDirectStaticType::PAY_DIRECT_LIMIT_NUM)
        return TypeTexts::word("buy.awardBuyPageListItem.totalaward2") + amount +
               TypeTexts::word("buy.awardBuyPageListItem.totalaward3");
    return TypeTexts::word("buy.awardBuyPageListItem.totalaward4") +
           engine::TimerUtils::getFullDateTime(double(goal.nEndTime) * 1000) +
           TypeTexts::word("buy.awardBuyPageListItem.totalaward5") + amount +
           TypeTexts::word("buy.awardBuyPageListItem.totalaward6");
}

}  // namespace game
