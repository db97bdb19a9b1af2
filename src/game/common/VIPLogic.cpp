/*
 * Derives the VIP level from the player's experience and reads the bonuses of that level from the
 * static `vip` table. Nothing is cached: each call goes back to `CityData::player` and the current
 * table, so results follow their changes. Most bonus queries run through `levelRow`, and some also
 * require the VIP time to be running. Missing data gives a neutral answer such as 0, 1 or an empty
 * list.
 */
#include "game/common/VIPLogic.h"

#include "game/common/HeartBeat.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

VIPLogic& VIPLogic::getInstance() {
    static VIPLogic instance;
    return instance;
}

uint32_t VIPLogic::vipLevel() const {
    const auto& player = CityData::player;
    return getVipLevelByExp(player ? player->vipExp : 0);
}

bool VIPLogic::isVipActivity() const {
    const auto& player = CityData::player;
    // The end time is in seconds and the clock in milliseconds; widening before the multiplication
    // keeps the product in 64 bits. The end itself is excluded: with an end time of 100 this is
    // already false at 100000 ms, while `isVip` is still true there.
    return player && int64_t{player->vipEndTime} * 1000 > HeartBeat::getInstance().systemDate();
}

bool VIPLogic::isVip() const {
    const auto& player = CityData::player;
    return player && HeartBeat::getInstance().systemDate() / 1000 <= int64_t{player->vipEndTime};
}

std::vector<std::string> VIPLogic::getAllArmyUp() const {
    std::vector<std::string> texts;
    auto row = levelRow();
    if (!row) return texts;
    // The order matters: position i selects the text "vip.vipAdd" plus i + 1, so a row with only
    // `addarmydef` set yields just "vip.vipAdd3". The VIP end time plays no part here.
    const uint32_t bonuses[] = {row->addarmyspeed, row->addarmyattack, row->addarmydef, row->addarmylife};
    for (size_t i = 0; i < std::size(bonuses); ++i)
        if (bonuses[i] != 0) texts.push_back(TypeTexts::word("vip.vipAdd" + std::to_string(i + 1)));
    return texts;
}

uint32_t VIPLogic::getVipLevelByExp(uint32_t exp) const {
    auto store = MyStaticData::current();
    if (exp == 0 || !store) return 1;
    uint64_t threshold = 0;  // T(id): the exp of every row below id
    for (const auto& entry : store->vip) {
        // With rows 1, 2, 3 costing 100, 200, 300, an `exp` of 150 passes thresholds 0 and 100 and
        // stops at row 3, whose threshold is 300, giving level 2. Exactly 100 also gives level 2,
        // because a threshold that is just met counts as reached.
        if (threshold > exp) return static_cast<uint32_t>(entry.key - 1);
        threshold += entry.row->exp;
    }
    return getVipMaxLev();
}

uint32_t VIPLogic::getVipMaxLev() const {
    auto store = MyStaticData::current();
    if (!store || store->vip.empty()) return 0;
    int64_t top = 0;
    // Keeps the key of the last row visited, so it relies on the table being iterated in ascending
    // key order.
    for (const auto& entry : store->vip) top = entry.key;
    return static_cast<uint32_t>(top);
}

std::shared_ptr<const VipCfgVo> VIPLogic::levelRow() const {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    const uint32_t level = vipLevel();
    // The level was computed from table keys but is matched against `lev`, so the two must agree
    // for a row to be found.
    for (const auto& entry : store->vip)
        if (entry.row->lev == level) return entry.row;
    return nullptr;
}

uint32_t VIPLogic::freeBuildTime() const {
    auto row = levelRow();
    return row ? row->addspeedbuild : 0;
}

double VIPLogic::getTotalEffevtValue2(uint32_t effect) const {
    // Bonuses count only while VIP time is running, unlike those of `freeBuildTime`.
    if (!isVipActivity()) return 0;
    auto row = levelRow();
    if (!row) return 0;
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
        // 0 means none found yet, so the smallest level wins whatever the row order: if levels 5
        // and 3 grant an extra queue, the result is 3.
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
            // The table holds extra queues, and the one everybody has is added; 2 in the row gives
            // 3.
            return row->buildQueue + 1;
        case 2:
            return row->techQueue + 1;
        case 4:
            return row->armyQueue + 1;
        default:
            return 1;
    }
}

}  // namespace game
