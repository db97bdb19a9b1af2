#include "game/module/general/logic/GeneralLogic.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "game/common/EffectTotals.h"
#include "game/configs/GeneralCfgLogic.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/GeneralsStaticState.h"
#include "game/utils/CommUtil.h"

namespace game {

namespace {

using S = GeneralsStaticState;
constexpr auto& EDGES = GeneralLogic::STAR_EDGES;
constexpr uint32_t TOP_STAR = 5;

// The level rows of a general type, lowest level first.
std::vector<std::shared_ptr<const GeneralUpLevCfgVo>> levelRows(uint32_t generalType) {
    std::vector<std::shared_ptr<const GeneralUpLevCfgVo>> rows;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->generalUplev)
            if (entry.row->generalType == generalType) rows.push_back(entry.row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
    return rows;
}

// A slot's value: its opening value, grown by the star bands up to the
// level. Computed signed: for a slot that opens above the level, the band
// holding the level adds a negative amount; the value shown is 0 at least.
uint32_t slotValue(size_t slot, uint32_t generalType, uint32_t star, uint32_t level) {
    int64_t base = 0;
    int64_t baseLevel = 0;
    for (const auto& row : levelRows(generalType)) {
        const int64_t value = row->effectSlots()[slot].second;
        if (base == 0 || value < base) {
            base = value;
            baseLevel = row->level;
        }
    }
    int64_t growth = 0;
    for (uint32_t s = 1; s <= std::min(star, TOP_STAR); ++s) {
        const int64_t rate = GeneralLogic::getRatherTypes(generalType, 0, s);
        if (baseLevel > EDGES[s]) continue;
        if (EDGES[s] >= level) {
            growth += (int64_t{level} - EDGES[s - 1]) * rate;
            break;
        }
        growth += int64_t{EDGES[s] - EDGES[s - 1]} * rate;
    }
    return static_cast<uint32_t>(std::clamp<int64_t>(base + growth, 0, std::numeric_limits<uint32_t>::max()));
}

std::shared_ptr<GeneralsListVo> recordOf(uint32_t generalType) {
    return GeneralsListData::getInstance().getListVo(generalType);
}

uint32_t levelOf(uint32_t generalType) {
    auto vo = recordOf(generalType);
    return vo ? vo->sLev : 0;
}

uint32_t rankOf(uint32_t generalType) {
    auto row = GeneralLogic::getGeneralInfoByType(generalType);
    return row ? row->rankLev : 0;
}

// The roster's state order: 6, 5, 4 and 3 each stand apart, above them all
// the other states together.
uint32_t rosterRank(uint32_t state) {
    return state >= S::WARRIOR_STATE_DEFENSE ? state : 0;
}

GeneralLogic::Rows inRowsOf(const std::vector<std::shared_ptr<const GeneralCfgVo>>& rows) {
    GeneralLogic::Rows out;
    for (size_t i = 0; i < rows.size(); i += GeneralLogic::N)
        out.emplace_back(rows.begin() + i, rows.begin() + std::min(rows.size(), i + GeneralLogic::N));
    return out;
}

// The effect ids listed by a "systemComm" row, "_"-separated; an empty piece reads as 0.
std::vector<uint32_t> listedEffects(int64_t key) {
    std::vector<uint32_t> listed;
    const std::string param = CommUtil::getParam(key);
    size_t start = 0;
    while (true) {
        const size_t end = param.find('_', start);
        const std::string piece =
            param.substr(start, end == std::string::npos ? std::string::npos : end - start);
        uint32_t id = 0;
        for (char c : piece)
            if (c >= '0' && c <= '9') id = id * 10 + static_cast<uint32_t>(c - '0');
        listed.push_back(id);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return listed;
}

}  // namespace

std::shared_ptr<const GeneralCfgVo> GeneralLogic::getGeneralInfoByType(uint32_t generalType) {
    return GeneralCfgLogic::getGeneralInfoByType(generalType);
}

std::shared_ptr<const GeneralUpLevCfgVo> GeneralLogic::getGeneralUpInfoBy(uint32_t generalType,
                                                                          uint32_t level) {
    return GeneralCfgLogic::getGeneralUpInfoBy(generalType, level);
}

uint32_t GeneralLogic::getRankColor(uint32_t rankLev) {
    static constexpr std::array<uint32_t, 5> COLORS = {0x98CE24, 0x5EBDFF, 0xDA82FF, 0xFFD781, 0xFE2C2C};
    return rankLev >= 1 && rankLev <= COLORS.size() ? COLORS[rankLev - 1] : 0;
}

uint32_t GeneralLogic::getRatherTypes(uint32_t generalType, uint32_t, uint32_t star) {
    auto row = getGeneralInfoByType(generalType);
    if (!row) return 0;
    switch (star) {
        case 1:
            return row->starProp1;
        case 2:
            return row->starProp2;
        case 3:
            return row->starProp3;
        case 4:
            return row->starProp4;
        case 5:
            return row->starProp5;
        default:
            return 0;
    }
}

double GeneralLogic::getTotalEffectValue(uint32_t effect, uint32_t generalType, uint32_t level) {
    return EffectTotals::general(effect, generalType, level);
}

GeneralLogic::AddGroups GeneralLogic::getAddTypes(uint32_t generalType, uint32_t level, uint32_t star,
                                                  size_t row, bool all) {
    const auto current = getGeneralUpInfoBy(generalType, level);
    const auto listing = all ? getGeneralUpInfoBy(generalType, TOP_LEVEL) : current;
    AddGroups groups;
    if (!listing) return groups;
    const auto listed = listing->effectSlots();
    std::vector<AddType> entries;
    for (size_t slot = 0; slot < MAXEFFECTLEN; ++slot) {
        if (listed[slot].first == 0) continue;
        const bool locked = !current || current->effectSlots()[slot].first == 0;
        entries.push_back({listed[slot].first, slotValue(slot, generalType, star, level), locked});
    }
    const size_t perGroup = std::max<size_t>(row, 1);
    for (size_t i = 0; i < entries.size(); i += perGroup)
        groups.emplace_back(entries.begin() + i, entries.begin() + std::min(entries.size(), i + perGroup));
    return groups;
}

uint32_t GeneralLogic::currentStarTotalExp(uint32_t generalType, uint32_t star, uint32_t currentLev,
                                           uint32_t currentExp) {
    int64_t total = 0;
    int64_t passed = 0;
    for (const auto& row : levelRows(generalType)) {
        if (row->star > star) continue;
        total += row->exp;
        if (row->level < currentLev) passed += row->exp;
    }
    return static_cast<uint32_t>(
        std::clamp<int64_t>(total - passed - currentExp, 0, std::numeric_limits<uint32_t>::max()));
}

GeneralLogic::Rows GeneralLogic::operationServiceData(std::vector<uint32_t>& typeIds) {
    auto known = [](uint32_t type) { return recordOf(type) && getGeneralInfoByType(type); };
    std::stable_sort(typeIds.begin(), typeIds.end(), [&](uint32_t a, uint32_t b) {
        const bool knownA = known(a), knownB = known(b);
        if (knownA != knownB) return knownA;
        if (!knownA) return a < b;
        const uint32_t stateA = rosterRank(recordOf(a)->sState), stateB = rosterRank(recordOf(b)->sState);
        if (stateA != stateB) return stateA > stateB;
        if (levelOf(a) != levelOf(b)) return levelOf(a) > levelOf(b);
        if (rankOf(a) != rankOf(b)) return rankOf(a) > rankOf(b);
        return a < b;
    });
    std::vector<std::shared_ptr<const GeneralCfgVo>> rows;
    for (uint32_t type : typeIds)
        if (auto row = getGeneralInfoByType(type)) rows.push_back(row);
    return inRowsOf(rows);
}

GeneralLogic::Rows GeneralLogic::listData() {
    std::vector<std::shared_ptr<const GeneralCfgVo>> rows;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->generals) rows.push_back(entry.row);
    const ItemInfoData& bag = ItemInfoData::getInstance();
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const uint32_t heldA = bag.getItemNumByType(a->fragmentType),
                       heldB = bag.getItemNumByType(b->fragmentType);
        if (heldA != heldB) return heldA > heldB;
        if (a->rankLev != b->rankLev) return a->rankLev > b->rankLev;
        return a->generalType < b->generalType;
    });
    return inRowsOf(rows);
}

std::vector<uint32_t> GeneralLogic::listOf(std::initializer_list<uint32_t> states, const Compare& compare) {
    std::vector<uint32_t> list;
    const GeneralsListData& store = GeneralsListData::getInstance();
    for (uint32_t type : store.generalsList()) {
        auto vo = store.getListVo(type);
        if (vo && std::find(states.begin(), states.end(), vo->sState) != states.end()) list.push_back(type);
    }
    if (compare) std::stable_sort(list.begin(), list.end(), compare);
    return list;
}

std::vector<uint32_t> GeneralLogic::getOkListBySortFunc(const Compare& compare) {
    return listOf({S::WARRIOR_STATE_FREE}, compare);
}

std::vector<uint32_t> GeneralLogic::OkStateGeneralList() {
    return getOkListBySortFunc([](uint32_t a, uint32_t b) { return levelOf(a) > levelOf(b); });
}

std::vector<uint32_t> GeneralLogic::getStationListBySortFunc(const Compare& compare) {
    return listOf({S::WARRIOR_STATE_FREE, S::WARRIOR_STATE_DEFENSE}, compare);
}

std::vector<uint32_t> GeneralLogic::stationGeneralList() {
    return getStationListBySortFunc([](uint32_t a, uint32_t b) { return levelOf(a) > levelOf(b); });
}

bool GeneralLogic::sortBy(int64_t key, uint32_t a, uint32_t b) {
    const std::vector<uint32_t> listed = listedEffects(key);
    auto score = [&](uint32_t type) {
        auto row = getGeneralUpInfoBy(type, levelOf(type));
        if (!row) return 0;
        int matches = 0;
        for (uint32_t id : listed)
            for (const auto& [effect, value] : row->effectSlots())
                if (effect == id) ++matches;
        return matches;
    };
    const int scoreA = score(a), scoreB = score(b);
    if (scoreA != scoreB) return scoreA > scoreB;
    if (levelOf(a) != levelOf(b)) return levelOf(a) > levelOf(b);
    return rankOf(a) > rankOf(b);
}

bool GeneralLogic::sort1(uint32_t a, uint32_t b) {
    return sortBy(101, a, b);
}
bool GeneralLogic::sort2(uint32_t a, uint32_t b) {
    return sortBy(102, a, b);
}
bool GeneralLogic::sort3(uint32_t a, uint32_t b) {
    return sortBy(103, a, b);
}
bool GeneralLogic::sort4(uint32_t a, uint32_t b) {
    return sortBy(104, a, b);
}
bool GeneralLogic::sort5(uint32_t a, uint32_t b) {
    return sortBy(105, a, b);
}
bool GeneralLogic::sort6(uint32_t a, uint32_t b) {
    return sortBy(106, a, b);
}

std::array<int32_t, GeneralLogic::MAXEFFECTLEN> GeneralLogic::getStarType(const AddGroups& groups) {
    std::array<int32_t, MAXEFFECTLEN> marks = {-1, 0, -2, -3, -4, -5};
    for (size_t i = 0; i < std::min(groups.size(), marks.size()); ++i)
        if (!groups[i].empty() && !groups[i].front().locked) marks[i] = std::abs(marks[i]);
    return marks;
}

}  // namespace game
