/*
 * Derives the VIP level from the player's points and the VIP table, and from the level's row the
 * bonuses, queue places and texts to show. The usual path is `vipLevel`, then `levelRow`, then one
 * column of that row. Player, clock and table are read afresh on a call, so a change in them shows
 * at once; the only state kept here is the pop-up callback. Some grants also require
 * `isVipActivity`, others depend on the level alone. Without a player, table or row the methods
 * return neutral values such as 0, 1, null or an empty list.
 */
#include "game/data/VIPLogic.h"

#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

// How a privilege's value is written: with "+" before it and a suffix after
// it; a yes/no privilege writes 1 as the "yes" word.
enum class ValueForm { Minutes, Percent, Count, YesNo };

// Ties a table column to its label and its way of writing; the member pointer lets
// `createCatchMeet` read all the columns in one loop.
struct Privilege {
    uint32_t VipCfgVo::*column;
    const char* nameKey;
    ValueForm form;
};

// The order here is the order of the lines shown. A label key need not match its column:
// `buildQueue` uses `additionalBuilder`.
constexpr Privilege PRIVILEGES[] = {
    {&VipCfgVo::addspeedbuild, "vip.vipTurnpage.addspeedbuild", ValueForm::Minutes},
    {&VipCfgVo::addspeedfood, "vip.vipTurnpage.addspeedfood", ValueForm::Percent},
    {&VipCfgVo::addspeedwood, "vip.vipTurnpage.addspeedwood", ValueForm::Percent},
    {&VipCfgVo::addspeedstone, "vip.vipTurnpage.addspeedstone", ValueForm::Percent},
    {&VipCfgVo::addspeedmine, "vip.vipTurnpage.addspeedmine", ValueForm::Percent},
    {&VipCfgVo::addspeedmoney, "vip.vipTurnpage.addspeedmoney", ValueForm::Percent},
    {&VipCfgVo::normaltaskcount, "vip.vipTurnpage.normaltaskcount", ValueForm::Count},
    {&VipCfgVo::uniontaskcount, "vip.vipTurnpage.uniontaskcount", ValueForm::Count},
    {&VipCfgVo::viptaskcount, "vip.vipTurnpage.viptaskcount", ValueForm::Count},
    {&VipCfgVo::addarmyspeed, "vip.vipTurnpage.addarmyspeed", ValueForm::Percent},
    {&VipCfgVo::addforgespeed, "vip.vipTurnpage.addforgespeed", ValueForm::Percent},
    {&VipCfgVo::addarmyattack, "vip.vipTurnpage.addarmyattack", ValueForm::Percent},
    {&VipCfgVo::addarmydef, "vip.vipTurnpage.addarmydef", ValueForm::Percent},
    {&VipCfgVo::addarmylife, "vip.vipTurnpage.addarmylife", ValueForm::Percent},
    {&VipCfgVo::autonormaltask, "vip.vipTurnpage.autonormaltask", ValueForm::YesNo},
    {&VipCfgVo::autouniontask, "vip.vipTurnpage.autouniontask", ValueForm::YesNo},
    {&VipCfgVo::nameeffect, "vip.vipTurnpage.nameeffect", ValueForm::YesNo},
    {&VipCfgVo::buildQueue, "vip.vipTurnpage.additionalBuilder", ValueForm::Count},
    {&VipCfgVo::techQueue, "vip.vipTurnpage.additionalTech", ValueForm::Count},
    {&VipCfgVo::armyQueue, "vip.vipTurnpage.additionalTraining", ValueForm::Count},
};

// Minutes carry no plus sign: 30 becomes "30" and the minute word, while 5 as a percentage becomes
// "+5%".
std::string valueText(uint32_t value, ValueForm form) {
    const std::string number = std::to_string(value);
    switch (form) {
        case ValueForm::Minutes:
            return number + TypeTexts::word("time.minute");
        case ValueForm::Percent:
            return "+" + number + "%";
        case ValueForm::Count:
            return "+" + number + TypeTexts::word("vip.ge");
        case ValueForm::YesNo:
            // A yes/no value other than 1 is written as its plain number.
            return value == 1 ? TypeTexts::word("vip.autoYes") : number;
    }
    return number;
}

}  // namespace

VIPLogic& VIPLogic::getInstance() {
    static VIPLogic instance;
    return instance;
}

// A missing player counts as having no points, which gives level 1.
uint32_t VIPLogic::vipLevel() const {
    const auto& player = CityData::player;
    return getVipLevelByExp(player ? player->vipExp : 0);
}

bool VIPLogic::isVipActivity() const {
    const auto& player = CityData::player;
    // The end time is in seconds and the clock in milliseconds, so the end time is scaled up in 64
    // bits.
    return player && int64_t{player->vipEndTime} * 1000 > HeartBeat::getInstance().systemDate();
}

bool VIPLogic::isVip() const {
    const auto& player = CityData::player;
    // Cutting the clock to whole seconds makes this hold slightly longer than `isVipActivity`:
    // with an end time of 1000 and a clock of 1000500 ms this is true and the other false.
    return player && HeartBeat::getInstance().systemDate() / 1000 <= int64_t{player->vipEndTime};
}

std::vector<std::string> VIPLogic::getAllArmyUp() const {
    std::vector<std::string> texts;
    auto row = levelRow();
    if (!row) return texts;
    // The position picks the text key, so this order must match `vipAdd1` to `vipAdd4`; a row with
    // only attack and life bonuses gives texts 2 and 4. Active VIP is not required.
    const uint32_t bonuses[] = {row->addarmyspeed, row->addarmyattack, row->addarmydef, row->addarmylife};
    for (size_t i = 0; i < std::size(bonuses); ++i)
        if (bonuses[i] != 0) texts.push_back(TypeTexts::word("vip.vipAdd" + std::to_string(i + 1)));
    return texts;
}

void VIPLogic::getVipUpLev(uint32_t preExp, uint32_t curExp) const {
    const uint32_t before = getVipLevelByExp(preExp);
    const uint32_t after = getVipLevelByExp(curExp);
    // A jump over several levels makes one call: from level 2 to 5 the view gets 5 and 3.
    if (after > before && _levelUpView) _levelUpView(after, after - before);
}

uint32_t VIPLogic::getVipLevelByExp(uint32_t exp) const {
    auto store = MyStaticData::current();
    if (exp == 0 || !store) return 1;
    // With rows 1, 2 and 3 costing 100, 200 and 300, 150 points stop at row 3, whose threshold of
    // 300 is too high, and give level 2. Exactly 100 points give level 2 too, and 350 run off the
    // end to the top level.
    uint64_t threshold = 0;  // T(id): the exp of every row below id
    for (const auto& entry : store->vip) {
        // Key - 1 is the level before this row only as long as the ids have no gaps.
        if (threshold > exp) return static_cast<uint32_t>(entry.key - 1);
        threshold += entry.row->exp;
    }
    return getVipMaxLev();
}

uint32_t VIPLogic::getVipMaxLev() const {
    auto store = MyStaticData::current();
    if (!store || store->vip.empty()) return 0;
    int64_t top = 0;
    // The rows come by ascending id, so the last key seen is the largest.
    for (const auto& entry : store->vip) top = entry.key;
    return static_cast<uint32_t>(top);
}

// Matches the column `lev`, whereas `createCatchMeet` looks a row up by its key.
std::shared_ptr<const VipCfgVo> VIPLogic::levelRow() const {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    const uint32_t level = vipLevel();
    for (const auto& entry : store->vip)
        if (entry.row->lev == level) return entry.row;
    return nullptr;
}

uint32_t VIPLogic::freeBuildTime() const {
    auto row = levelRow();
    return row ? row->addspeedbuild : 0;
}

double VIPLogic::getTotalEffevtValue2(uint32_t effect) const {
    if (!isVipActivity()) return 0;
    auto row = levelRow();
    if (!row) return 0;
    // The army ids do not follow the order used for display: 2124 is life, 2125 attack and 2126
    // defence.
    switch (effect) {
        case 2018:
            return row->addspeedmoney;
        case 2019:
            return row->addspeedfood;
        case 2020:
            return row->addspeedwood;
        case 2021:
            return row->addspeedstone;
        case 2022:
            return row->addspeedmine;
        case 2065:
            return row->addarmyspeed;
        case 2124:
            return row->addarmylife;
        case 2125:
            return row->addarmyattack;
        case 2126:
            return row->addarmydef;
        default:
            return 0;
    }
}

uint32_t VIPLogic::getTimeQueueLevel(uint32_t type) const {
    auto store = MyStaticData::current();
    if (!store) return 0;
    uint32_t lowest = 0;
    for (const auto& entry : store->vip) {
        const VipCfgVo& row = *entry.row;
        const uint32_t extra = type == 1   ? row.buildQueue
                               : type == 2 ? row.techQueue
                               : type == 4 ? row.armyQueue
                                           : 0;
        // A `lowest` of 0 means nothing found yet, so the first granting row is taken as it is.
        // Comparing all rows keeps the result independent of their order.
        if (extra > 0 && (lowest == 0 || row.lev < lowest)) lowest = row.lev;
    }
    return lowest;
}

uint32_t VIPLogic::getTimeQueueNum(uint32_t type) const {
    if (!isVipActivity()) return 1;
    auto row = levelRow();
    if (!row) return 1;
    switch (type) {
        case 1:
            return row->buildQueue + 1;
        case 2:
            return row->techQueue + 1;
        case 4:
            return row->armyQueue + 1;
        default:
            return 1;
    }
}

// Sums the rows strictly below `id`: with costs of 100, 200 and 300 for rows 1 to 3, id 3 gives
// 300. The default of -1 becomes the row count 3 and gives the same, leaving out the last row's
// cost.
uint32_t VIPLogic::getCurrentLevtTotalExp(int64_t id) const {
    auto store = MyStaticData::current();
    if (!store) return 0;
    if (id == -1) id = static_cast<int64_t>(store->vip.size());
    uint64_t total = 0;
    for (const auto& entry : store->vip)
        if (entry.key < id) total += entry.row->exp;
    return static_cast<uint32_t>(total);
}

std::vector<std::shared_ptr<const VipCfgVo>> VIPLogic::getVipVec() const {
    std::vector<std::shared_ptr<const VipCfgVo>> rows;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->vip) rows.push_back(entry.row);
    return rows;
}

std::vector<uint32_t> VIPLogic::getDataSource() const {
    std::vector<uint32_t> ids;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->vip) ids.push_back(static_cast<uint32_t>(entry.key));
    return ids;
}

uint32_t VIPLogic::vipCurrentLevelExp() const {
    const uint32_t level = vipLevel();
    const uint32_t top = getVipMaxLev();
    if (level <= 1) return 0;
    // With those three rows, level 2 spans 100 to 300. Level 3, the top, has no band of its own
    // and steps back to T(2), so it shows 100 to 300 as well.
    return getCurrentLevtTotalExp(level == top ? top - 1 : level);
}

uint32_t VIPLogic::vipNextLevelExp() const {
    const uint32_t level = vipLevel();
    const uint32_t top = getVipMaxLev();
    // At the top level there is no level + 1 to aim for, so the end of the last band is repeated.
    return getCurrentLevtTotalExp(level >= top ? top : level + 1);
}

std::vector<VIPLogic::PrivilegeLine> VIPLogic::createCatchMeet(uint32_t level) const {
    std::vector<PrivilegeLine> lines;
    auto store = MyStaticData::current();
    // Depends only on the level asked for, so levels the player has not reached can be listed too.
    auto row = store ? store->vip.get(level) : nullptr;
    if (!row) return lines;
    for (const Privilege& privilege : PRIVILEGES) {
        const uint32_t value = (*row).*privilege.column;
        if (value != 0)
            lines.emplace_back(TypeTexts::word(privilege.nameKey), valueText(value, privilege.form));
    }
    return lines;
}

std::vector<std::string> VIPLogic::vipItemArr() const {
    std::vector<std::string> labels;
    for (const char* key : {"vip.vipItem.vipEndTime", "vip.vipItem.VIPLevel", "vip.vipItem.VIPExp",
                            "vip.vipItem.VIPTomorrowReward", "vip.vipItem.VIPLoginDay"})
        labels.push_back(TypeTexts::word(key));
    return labels;
}

}  // namespace game
