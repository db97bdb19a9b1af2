/*
 * Works out whether a research level can be started, what it lacks and what the gaps cost in gold.
 * A level's table row is compared with the school building, the stored researches, the player's
 * stock and the research queue, and `evaluate` gathers the outcome into one result for the view.
 * The resource list drives both the stock checks and the cost rows, so the two stay in step.
 */
#include "game/module/academy/logic/AcademyUplevLogic.h"

#include <algorithm>

#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/BuildType.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/utils/TimeToMoney.h"

namespace game {

namespace {

constexpr uint64_t SPEED_BASE = 10000;

}  // namespace

// Each entry ties a code to the name under which the player's amount is found and to the cost
// column of the level row. The order here is the order in which `evaluate` lists the costs.
const std::vector<AcademyUplevLogic::Resource>& AcademyUplevLogic::resources() {
    static const std::vector<Resource> list = {{104, "wood", "img_wood_s", &TechTreeUplevCfgVo::spendwood},
                                               {103, "stone", "img_stone_s", &TechTreeUplevCfgVo::spendstone},
                                               {106, "mineral", "img_ore_s", &TechTreeUplevCfgVo::spendmine},
                                               {105, "food", "img_food_s", &TechTreeUplevCfgVo::spendfood},
                                               {102, "coins", "img_coin_s", &TechTreeUplevCfgVo::spendmoney}};
    return list;
}

// The pointer stays valid for the whole run, as it points into the static list; an unknown code
// gives null.
const AcademyUplevLogic::Resource* AcademyUplevLogic::resourceOf(int64_t code) {
    for (const Resource& resource : resources())
        if (resource.code == code) return &resource;
    return nullptr;
}

bool AcademyUplevLogic::schoolOk(const TechTreeUplevCfgVo& row) {
    return CityLogic::isHaveBuild(BuildType::STUDY_SCHOOL, row.reqschoollevel);
}

bool AcademyUplevLogic::conditionsMet(const TechTreeUplevCfgVo& row) {
    if (!schoolOk(row)) return false;
    for (const auto& [pre, level] :
         {std::pair{row.pretype1, row.pretypelevel1}, std::pair{row.pretype2, row.pretypelevel2},
          std::pair{row.pretype3, row.pretypelevel3}})
        if (pre != 0 && !AcademyLogic::isConOk(pre, level)) return false;
    return true;
}

uint32_t AcademyUplevLogic::stock(const Resource& resource) {
    const auto& player = CityData::player;
    // No player, or a name the player record does not know, counts as a stock of 0.
    const uint32_t* held = player ? player->amountByName(resource.field) : nullptr;
    return held ? *held : 0;
}

bool AcademyUplevLogic::resourceOk(const TechTreeUplevCfgVo& row, const Resource& resource) {
    return stock(resource) >= row.*(resource.spend);
}

bool AcademyUplevLogic::queueFull() {
    return TimeQueueData::getInstance().isHaveQueue(RESEARCH_QUEUE) >=
           VIPLogic::getInstance().getTimeQueueNum(RESEARCH_QUEUE);
}

uint64_t AcademyUplevLogic::reducedTime(uint32_t usertime) {
    const auto& player = CityData::player;
    const uint64_t bonus = player ? player->userAtts[SPEED_ATTRIBUTE] : 0;
    // The bonus is in ten-thousandths and divides the time: 3600 seconds with a bonus of 2000
    // become 3600 × 10000 / 12000 = 3000. The product is taken in 64 bits, and fractions of a
    // second are dropped.
    return uint64_t(usertime) * SPEED_BASE / (SPEED_BASE + bonus);
}

std::optional<uint64_t> AcademyUplevLogic::timeGold(uint32_t usertime) {
    const uint64_t seconds = std::min<uint64_t>(reducedTime(usertime), UINT32_MAX);
    return TimeToMoney::calculateTimeToCost(uint32_t(seconds));
}

AcademyUplevLogic::Evaluation AcademyUplevLogic::evaluate(const TechTreeUplevCfgVo& row, bool researching) {
    Evaluation result;
    result.conditionsMet = conditionsMet(row);
    // The rows mix three kinds in one list: positive resource codes once the conditions are met,
    // otherwise SCHOOL_ROW and negated prerequisite ids, so -7 means research 7. Prerequisites are
    // listed whether or not they are fulfilled.
    if (result.conditionsMet) {
        for (const Resource& resource : resources())
            if (row.*(resource.spend) != 0) result.rows.push_back(resource.code);
    } else {
        if (row.reqschoollevel != 0) result.rows.push_back(SCHOOL_ROW);
        for (uint32_t pre : {row.pretype1, row.pretype2, row.pretype3})
            if (pre != 0) result.rows.push_back(-int64_t(pre));
    }
    result.queueFull = queueFull();
    result.resourcesOk = true;
    for (const Resource& resource : resources()) {
        const uint32_t need = row.*(resource.spend);
        const uint32_t held = stock(resource);
        if (held >= need) continue;
        // Unmet conditions leave `resourcesOk` true, yet the missing amounts are still priced: a
        // need of 500 with 200 held adds the cost of 300.
        if (result.conditionsMet) result.resourcesOk = false;
        result.resourceGold = TimeToMoney::plus(
            result.resourceGold, TimeToMoney::calculateNeedToCost(uint32_t(resource.code), need - held));
    }
    // The order sets the priority: a running research hides all other states, and unmet conditions
    // come before a full queue or missing resources.
    if (researching)
        result.showType = SHOW_RUNNING;
    else if (!result.conditionsMet)
        result.showType = SHOW_CONDITION_NO;
    else if (result.queueFull || !result.resourcesOk)
        result.showType = SHOW_INSTANT_ONLY;
    else
        result.showType = SHOW_ALL;
    return result;
}

}  // namespace game
