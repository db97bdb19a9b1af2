/*
 * Answers what the general views ask by joining the config tables (MyStaticData, GeneralCfgLogic)
 * with the player's generals and bag. Bonus rows are built in getAddTypes, which takes the list of
 * slots from one level row and each value from slotValue. The two tabs sort a flat list first and
 * then cut it into rows with inRowsOf. The picker lists go through listOf, which filters by state
 * and applies a comparator; sort1 to sort6 are such comparators. In these look-ups and lists a
 * missing table, row or record gives null, 0 or an empty result instead of an error.
 */
#include "game/module/general/logic/GeneralLogic.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "game/common/EffectTotals.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/GeneralsStaticState.h"

namespace game {

namespace {

using S = GeneralsStaticState;
// Entry s closes band s and entry s - 1 opens it, so band 2 runs from level 19 to 29, ten steps,
// and band 5 is the single step from 49 to 50.
constexpr auto& EDGES = GeneralLogic::STAR_EDGES;
// The highest star that has a band. It must not pass the last index of EDGES, because slotValue
// reads EDGES[s] for s up to this value.
constexpr uint32_t TOP_STAR = 5;

// The level rows of a general type, lowest level first.
std::vector<std::shared_ptr<const GeneralUpLevCfgVo>> levelRows(uint32_t generalType) {
    std::vector<std::shared_ptr<const GeneralUpLevCfgVo>> rows;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->generalUplev)
            if (entry.row->generalType == generalType) rows.push_back(entry.row);
    // slotValue needs the rows in ascending level to find where a slot opens.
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
        // While base is 0 the next row replaces it, so slot values 0, 0, 300, 320 leave base at
        // 300 and baseLevel at the third row's level. A later, smaller value would take over too,
        // so the result relies on values that do not fall as the level rises.
        if (base == 0 || value < base) {
            base = value;
            baseLevel = row->level;
        }
    }
    int64_t growth = 0;
    // With base 300 from level 1, rates 10 and 20, star 2 and level 25, band 1 adds 18 * 10 = 180
    // and band 2 adds (25 - 19) * 20 = 120, which gives 600. With star 1 the loop ends after band
    // 1 and gives 480, so levels beyond the star's last band add nothing.
    for (uint32_t s = 1; s <= std::min(star, TOP_STAR); ++s) {
        const int64_t rate = GeneralLogic::getRatherTypes(generalType, 0, s);
        // A band that closes below the opening level adds nothing. A slot that opens at level 20
        // with 300 skips band 1; shown at level 10 with a band 2 rate of 20 it gets (10 - 19) * 20
        // = -180, so 120.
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

// Gives 0 for a general the player has no record of, so the comparators put it below the levelled
// ones instead of reading a null record.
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

// Cuts a sorted list into rows of N, the last one possibly shorter: 10 generals become rows of 4,
// 4 and 2, and an empty list gives no rows.
GeneralLogic::Rows inRowsOf(const std::vector<std::shared_ptr<const GeneralCfgVo>>& rows) {
    GeneralLogic::Rows out;
    for (size_t i = 0; i < rows.size(); i += GeneralLogic::N)
        out.emplace_back(rows.begin() + i, rows.begin() + std::min(rows.size(), i + GeneralLogic::N));
    return out;
}

// The effect ids listed by a "systemComm" row, "_"-separated. An empty piece lists nothing: read
// as 0 it would match every empty slot and order the generals by the bonuses they lack.
std::vector<uint32_t> listedEffects(int64_t key) {
    std::vector<uint32_t> listed;
    const std::string param = CommUtil::getParam(key);
    size_t start = 0;
    while (true) {
        const size_t end = param.find('_', start);
        const std::string piece =
            param.substr(start, end == std::string::npos ? std::string::npos : end - start);
        uint32_t id = 0;
        // Characters other than digits are skipped, so "12_15" gives 12 and 15, and "12__15" gives
        // the same two because the empty middle piece stays 0 and is dropped.
        for (char c : piece)
            if (c >= '0' && c <= '9') id = id * 10 + static_cast<uint32_t>(c - '0');
        if (id != 0) listed.push_back(id);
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
    // The range test comes first because rank 0 would wrap around in the unsigned subtraction;
    // rank 3 reads entry 2, 0xDA82FF.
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

// `listing` decides which slots appear and `current` whether they are open. Without `all` both are
// the same row, so no entry is locked; with `all` and no row at `level`, every entry is locked.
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
        // A locked slot still gets a value, which slotValue works out backwards from the level
        // where the slot opens.
        entries.push_back({listed[slot].first, slotValue(slot, generalType, star, level), locked});
    }
    // A group size of 0 would keep the loop below from advancing, so it counts as 1. Five entries
    // with `row` 2 give groups of 2, 2 and 1.
    const size_t perGroup = std::max<size_t>(row, 1);
    for (size_t i = 0; i < entries.size(); i += perGroup)
        groups.emplace_back(entries.begin() + i, entries.begin() + std::min(entries.size(), i + perGroup));
    return groups;
}

// Sums the steps of all rows whose star is within `star`, then takes off what is done. With steps
// of 100, 200 and 300 at levels 1 to 3, a general at level 2 with 50 experience still needs 600 -
// 100 - 50 = 450.
uint32_t GeneralLogic::currentStarTotalExp(uint32_t generalType, uint32_t star, uint32_t currentLev,
                                           uint32_t currentExp) {
    // The sums are signed 64-bit so that experience beyond the total gives a negative number,
    // which the clamp turns into 0; unsigned arithmetic would wrap to a huge value.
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

// Works on two results at once: `typeIds` is rewritten in sorted order and the matching table rows
// are returned. An id without a table row stays in `typeIds` but adds no row, so the two can
// differ in length.
GeneralLogic::Rows GeneralLogic::operationServiceData(std::vector<uint32_t>& typeIds) {
    // Each general's keys are looked up once per refresh, not at every comparison.
    std::unordered_map<uint32_t, std::shared_ptr<const GeneralCfgVo>> rowsByType;
    // The first row of a type wins, since emplace leaves an existing key alone; this matches
    // getGeneralInfoByType.
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->generals) rowsByType.emplace(entry.row->generalType, entry.row);
    struct Keyed {
        uint32_t type;
        std::shared_ptr<const GeneralCfgVo> row;  // null: not known (no record or no row)
        uint32_t state = 0, level = 0, rank = 0;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(typeIds.size());
    for (uint32_t type : typeIds) {
        Keyed k{type, nullptr};
        auto found = rowsByType.find(type);
        if (auto record = recordOf(type); record && found != rowsByType.end()) {
            k.row = found->second;
            k.state = rosterRank(record->sState);
            k.level = record->sLev;
            k.rank = k.row->rankLev;
        }
        keyed.push_back(std::move(k));
    }
    // Swapping a and b inside the tie makes state, level and rank descend while the type id
    // ascends. Generals without a record or row are split off first, so their zero keys never
    // compete with real ones.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (bool(a.row) != bool(b.row)) return bool(a.row);
        if (!a.row) return a.type < b.type;
        return std::tie(b.state, b.level, b.rank, a.type) < std::tie(a.state, a.level, a.rank, b.type);
    });
    std::vector<std::shared_ptr<const GeneralCfgVo>> rows;
    for (size_t i = 0; i < keyed.size(); ++i) {
        typeIds[i] = keyed[i].type;
        // Looked up again instead of using `k.row`, which is also null for a general that has a
        // table row but no record; such a general still appears, at the end.
        auto found = rowsByType.find(keyed[i].type);
        if (found != rowsByType.end()) rows.push_back(found->second);
    }
    return inRowsOf(rows);
}

GeneralLogic::Rows GeneralLogic::listData() {
    std::vector<std::pair<uint32_t, std::shared_ptr<const GeneralCfgVo>>> held;
    const ItemInfoData& bag = ItemInfoData::getInstance();
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->generals)
            held.emplace_back(bag.getItemNumByType(entry.row->fragmentType), entry.row);
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        if (a.second->rankLev != b.second->rankLev) return a.second->rankLev > b.second->rankLev;
        return a.second->generalType < b.second->generalType;
    });
    std::vector<std::shared_ptr<const GeneralCfgVo>> rows;
    rows.reserve(held.size());
    for (auto& [count, row] : held) rows.push_back(std::move(row));
    return inRowsOf(rows);
}

// Walks the roster in store order and keeps the generals whose state is listed. An empty `compare`
// leaves that order as it is, and the stable sort keeps it among generals that compare equal.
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

// Counts, for each general, the pairs of a listed id and a slot holding it, so an effect in two
// slots counts twice. Three matches beat two whatever the levels; level and then rank decide ties.
// Full equality returns false both ways, as std::stable_sort requires, and a general without a
// level row scores 0.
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

// This and the five orders below differ only in their "systemComm" key and have the signature of
// Compare, so they can be passed straight to getOkListBySortFunc or getStationListBySortFunc.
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
    // Slot 1 holds 0 and stays 0 whether open or not, because only the sign carries the open
    // state. If groups 0 and 2 are open, the result is 1, 0, 2, -3, -4, -5.
    std::array<int32_t, MAXEFFECTLEN> marks = {-1, 0, -2, -3, -4, -5};
    for (size_t i = 0; i < std::min(groups.size(), marks.size()); ++i)
        if (!groups[i].empty() && !groups[i].front().locked) marks[i] = std::abs(marks[i]);
    return marks;
}

}  // namespace game
