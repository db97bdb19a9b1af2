#include "game/module/general/logic/GeneralLogic.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/utils/CommUtil.h"

namespace game {

namespace {

constexpr size_t SLOTS = 6;
// The edges of the star bands: band s grows from level EDGES[s - 1] to EDGES[s].
constexpr std::array<uint32_t, 6> EDGES = {1, 19, 29, 39, 49, 50};

std::array<std::pair<uint32_t, uint32_t>, SLOTS> slotsOf(const GeneralUpLevCfgVo& row) {
    return {{{row.effectType1, row.effectValue1},
             {row.effectType2, row.effectValue2},
             {row.effectType3, row.effectValue3},
             {row.effectType4, row.effectValue4},
             {row.effectType5, row.effectValue5},
             {row.effectType6, row.effectValue6}}};
}

// A slot's value: its opening value, grown by the star bands up to the level.
uint32_t slotValue(size_t slot, uint32_t generalType, uint32_t star, uint32_t level) {
    auto data = MyStaticData::current();
    if (!data) return 0;
    std::vector<std::shared_ptr<const GeneralUpLevCfgVo>> rows;
    for (const auto& [key, row] : data->generalUplev)
        if (row->generalType == generalType) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
    uint64_t base = 0;
    uint32_t baseLevel = 0;
    for (const auto& row : rows) {
        const uint32_t value = slotsOf(*row)[slot].second;
        if (base == 0 || value < base) {
            base = value;
            baseLevel = row->level;
        }
    }
    uint64_t growth = 0;
    for (uint32_t s = 1; s <= std::min<uint32_t>(star, 5); ++s) {
        const uint64_t rate = GeneralLogic::getRatherTypes(generalType, s);
        if (baseLevel > EDGES[s]) continue;
        if (EDGES[s] >= level) {
            if (level > EDGES[s - 1]) growth += (level - EDGES[s - 1]) * rate;
            break;
        }
        growth += (EDGES[s] - EDGES[s - 1]) * rate;
    }
    return static_cast<uint32_t>(base + growth);
}

uint32_t levelOf(uint32_t generalType) {
    auto vo = GeneralsListData::getInstance().getListVo(generalType);
    return vo ? vo->sLev : 0;
}

}  // namespace

double GeneralLogic::getTotalEffectValue(uint32_t effect, uint32_t generalType, uint32_t level) {
    auto row = getGeneralUpInfoBy(generalType, level);
    if (!row) return 0;
    uint32_t value = 0;
    for (const auto& [type, slotValue] : slotsOf(*row))
        if (type == effect) value = slotValue;
    return static_cast<double>(value) / 100;
}

std::shared_ptr<const GeneralCfgVo> GeneralLogic::getGeneralInfoByType(uint32_t generalType) {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    for (const auto& [key, row] : data->generals)
        if (row->generalType == generalType) return row;
    return nullptr;
}

std::shared_ptr<const GeneralUpLevCfgVo> GeneralLogic::getGeneralUpInfoBy(uint32_t generalType,
                                                                          uint32_t level) {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    for (const auto& [key, row] : data->generalUplev)
        if (row->generalType == generalType && row->level == level) return row;
    return nullptr;
}

uint32_t GeneralLogic::getRatherTypes(uint32_t generalType, uint32_t star) {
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

std::vector<std::vector<GeneralLogic::AddType>> GeneralLogic::getAddTypes(uint32_t generalType,
                                                                          uint32_t level, uint32_t star) {
    std::vector<std::vector<AddType>> lines;
    auto row = getGeneralUpInfoBy(generalType, level);
    if (!row) return lines;
    const auto slots = slotsOf(*row);
    for (size_t slot = 0; slot < SLOTS; ++slot)
        if (slots[slot].first != 0)
            lines.push_back({{slots[slot].first, slotValue(slot, generalType, star, level), false}});
    return lines;
}

std::vector<uint32_t> GeneralLogic::getOkListBySortFunc(const Compare& compare) {
    std::vector<uint32_t> list;
    const GeneralsListData& store = GeneralsListData::getInstance();
    for (uint32_t type : store.generalsList())
        if (auto vo = store.getListVo(type); vo && vo->sState == GeneralsListVo::STATE_FREE)
            list.push_back(type);
    if (compare) std::stable_sort(list.begin(), list.end(), compare);
    return list;
}

std::vector<uint32_t> GeneralLogic::OkStateGeneralList() {
    return getOkListBySortFunc([](uint32_t a, uint32_t b) { return levelOf(a) > levelOf(b); });
}

bool GeneralLogic::sortBy(int64_t key, uint32_t a, uint32_t b) {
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
    auto score = [&](uint32_t type) {
        auto row = getGeneralUpInfoBy(type, levelOf(type));
        if (!row) return 0;
        int matches = 0;
        for (uint32_t id : listed)
            for (const auto& [effect, value] : slotsOf(*row))
                if (effect == id) ++matches;
        return matches;
    };
    const int scoreA = score(a), scoreB = score(b);
    if (scoreA != scoreB) return scoreA > scoreB;
    if (levelOf(a) != levelOf(b)) return levelOf(a) > levelOf(b);
    auto rowA = getGeneralInfoByType(a), rowB = getGeneralInfoByType(b);
    return (rowA ? rowA->rankLev : 0) > (rowB ? rowB->rankLev : 0);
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

}  // namespace game
