/*
 * Loads the game's JSON tables into maps and answers the peer's questions about costs, times,
 * items and awards from them. Loading does all the reading and number conversion, and the lookups
 * afterwards just search the maps. A missing row is told by null, an empty value, 0 or false,
 * depending on the lookup, whereas a table that cannot be read ends the load with an exception.
 * The time formulas at the end use no table: they take the base time and the speed bonus from the
 * caller.
 */
#include "peer/PeerRules.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/codec/Json.h"

#ifndef SARNHOLT_PEER_DATABASE_DIR
#error "the peer's build names the sample database folder"
#endif

namespace testpeer {

namespace {

// Each failure, be it a missing file, broken JSON or no `rows` array, becomes a runtime_error that
// names the path, so a failed load shows which table is at fault.
rt::Value readTable(const std::string& dir, const std::string& name) {
    const std::string path = dir + "/" + name + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the peer cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    rt::Value table;
    try {
        table = rt::Json::parse(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    if (!table["rows"].isArray()) throw std::runtime_error(path + ": no rows");
    return table;
}

// Gives 0 for what does not fit a u32, so a caller cannot tell a bad cell from a real 0. The text
// "1200" gives 1200, while "12a", "-5" and an empty text give 0.
uint32_t field(const rt::Value& row, const char* name) {
    const rt::Value& cell = row[name];
    // Some rows write a number as text, which the client's reader takes as the number.
    int64_t value = cell.asInt();
    if (cell.isString()) {
        const std::string& text = cell.asString();
        // Ten digits are enough for the largest u32 and few enough that stoll cannot overflow. A
        // text such as "4294967296" passes here and is turned to 0 by the range check below.
        value = !text.empty() && text.size() <= 10 && std::all_of(text.begin(), text.end(), ::isdigit)
                    ? std::stoll(text)
                    : 0;
    }
    return value < 0 || value > int64_t{UINT32_MAX} ? 0 : static_cast<uint32_t>(value);
}

// Joins the prefix with each resource's name to get the column, so "spend" reads `spendstone`,
// `spendwood` and so on. Resources that cost nothing are left out, which makes a free row an empty
// list.
PeerRules::Cost costOf(const rt::Value& row, const char* prefix, bool withCoins) {
    const std::pair<const char*, uint32_t> fields[] = {{"stone", PeerRules::STONE},
                                                       {"wood", PeerRules::WOOD},
                                                       {"food", PeerRules::FOOD},
                                                       {"mine", PeerRules::MINERAL},
                                                       {"money", PeerRules::COINS}};
    PeerRules::Cost cost;
    for (const auto& [name, code] : fields) {
        if (code == PeerRules::COINS && !withCoins) continue;
        if (uint32_t value = field(row, (std::string(prefix) + name).c_str())) cost.emplace_back(code, value);
    }
    return cost;
}

}  // namespace

// The tables are read at the first call and kept until the program ends, so pointers from its
// lookups stay valid. If loading throws, the next call tries again.
const PeerRules& PeerRules::sample() {
    static const PeerRules rules = load(SARNHOLT_PEER_DATABASE_DIR);
    return rules;
}

// Fills the rules table by table; one unreadable table fails the whole load, so no half-filled
// rules are returned. Where two rows share a key, the later one replaces the earlier, box texts
// and resource codes excepted when the later row has none.
PeerRules PeerRules::load(const std::string& dir) {
    PeerRules rules;
    const rt::Value levels = readTable(dir, "buildUplev");
    for (size_t i = 0; i < levels["rows"].size(); ++i) {
        const rt::Value& row = levels["rows"][i];
        BuildingLevel level{
            costOf(row, "spend", false), field(row, "buildcosttime"), field(row, "awardscore"), {}};
        // An effect slot with type 0 is skipped but does not end the loop, so a row may leave gaps
        // among its five slots.
        for (int n = 1; n <= 5; ++n)
            if (const uint32_t effect = field(row, ("effecttype" + std::to_string(n)).c_str()))
                level.effects.emplace_back(effect, field(row, ("effectvalue" + std::to_string(n)).c_str()));
        rules._buildings[{field(row, "type"), field(row, "lev")}] = std::move(level);
    }
    const rt::Value troops = readTable(dir, "armyType");
    for (size_t i = 0; i < troops["rows"].size(); ++i) {
        const rt::Value& row = troops["rows"][i];
        rules._troops[field(row, "id")] = {costOf(row, "spend", true), field(row, "training_speed"),
                                           costOf(row, "treat", true), field(row, "treat_speed")};
    }
    const rt::Value research = readTable(dir, "techTreeUplev");
    for (size_t i = 0; i < research["rows"].size(); ++i) {
        const rt::Value& row = research["rows"][i];
        rules._research[{field(row, "techId"), field(row, "level")}] = {costOf(row, "spend", true),
                                                                        field(row, "usertime")};
    }
    const rt::Value recipes = readTable(dir, "peifangType");
    // A forging entry needs two tables: the price comes from the recipe and the time from the
    // equipment row of the same id. The prices must be gathered first, and equipment without a
    // recipe gets no entry, so `forging` gives null for it.
    std::map<uint32_t, uint32_t> prices;
    for (size_t i = 0; i < recipes["rows"].size(); ++i)
        prices[field(recipes["rows"][i], "id")] = field(recipes["rows"][i], "cost_price");
    const rt::Value equipment = readTable(dir, "equipment");
    for (size_t i = 0; i < equipment["rows"].size(); ++i) {
        const rt::Value& row = equipment["rows"][i];
        const uint32_t id = field(row, "id");
        if (auto price = prices.find(id); price != prices.end())
            rules._forging[id] = {price->second, field(row, "make_time")};
    }
    const rt::Value items = readTable(dir, "item");
    for (size_t i = 0; i < items["rows"].size(); ++i) {
        const rt::Value& row = items["rows"][i];
        rules._itemSorts[field(row, "id")] = field(row, "sort");
        const std::string box = row["boxItem"].asString();
        // The text "0" stands for no box, just as an empty one does.
        if (!box.empty() && box != "0") rules._boxItems[field(row, "id")] = box;
        const uint32_t resource = field(row, "effecttype");
        // The effect type is a resource code only for items of this sort; for other sorts the same
        // number must not be taken as a resource.
        if (field(row, "sort") == RESOURCE_ITEM_SORT && resource >= COINS && resource <= MINERAL)
            rules._resourceItems[field(row, "id")] = resource;
    }
    const rt::Value common = readTable(dir, "systemComm");
    for (size_t i = 0; i < common["rows"].size(); ++i)
        rules._commonParams[field(common["rows"][i], "id")] = common["rows"][i]["param"].asString();
    const rt::Value prizes = readTable(dir, "signPrizeDay");
    for (size_t i = 0; i < prizes["rows"].size(); ++i) {
        const rt::Value& row = prizes["rows"][i];
        rules._signInPrizes[{field(row, "type"), field(row, "dayId")}] = row["itemType"].asString();
    }
    const rt::Value tasks = readTable(dir, "task");
    for (size_t i = 0; i < tasks["rows"].size(); ++i) {
        const rt::Value& row = tasks["rows"][i];
        TaskAward award{costOf(row, "award", true), {}};
        // The column names are uneven: for slot 1 the type is in `awarditemtype1`, but the count
        // and data are in `awarditem1count` and `awarditem1data1`. A slot needs both a type and a
        // count to be an award, and is stored as type, then data and count.
        for (int n = 1; n <= 2; ++n) {
            const std::string slot = "awarditem" + std::to_string(n);
            const uint32_t type = field(row, ("awarditemtype" + std::to_string(n)).c_str());
            const uint32_t count = field(row, (slot + "count").c_str());
            if (type != 0 && count != 0)
                award.items.push_back({type, {field(row, (slot + "data1").c_str()), count}});
        }
        rules._taskAwards[field(row, "id")] = std::move(award);
    }
    return rules;
}

const PeerRules::BuildingLevel* PeerRules::buildingLevel(uint32_t type, uint32_t level) const {
    auto found = _buildings.find({type, level});
    return found == _buildings.end() ? nullptr : &found->second;
}

// Each level's score is what that level adds, so the levels from 1 up are summed: scores of 10, 20
// and 30 give a level 3 building 60. Entries with id 0 are passed over, and a level without a row
// adds nothing.
uint64_t PeerRules::powerOf(const std::vector<PeerBuilding>& buildings) const {
    uint64_t power = 0;
    for (const PeerBuilding& building : buildings) {
        if (building.id == 0) continue;
        for (uint32_t level = 1; level <= building.level; ++level)
            if (const BuildingLevel* row = buildingLevel(building.type, level)) power += row->score;
    }
    return power;
}

const PeerRules::Troop* PeerRules::troop(uint32_t type) const {
    auto found = _troops.find(type);
    return found == _troops.end() ? nullptr : &found->second;
}

const PeerRules::Forging* PeerRules::forging(uint32_t equipType) const {
    auto found = _forging.find(equipType);
    return found == _forging.end() ? nullptr : &found->second;
}

const PeerRules::ResearchLevel* PeerRules::researchLevel(uint32_t tech, uint32_t level) const {
    auto found = _research.find({tech, level});
    return found == _research.end() ? nullptr : &found->second;
}

std::optional<uint32_t> PeerRules::resourceOfItem(uint32_t itemType) const {
    auto found = _resourceItems.find(itemType);
    if (found == _resourceItems.end()) return std::nullopt;
    return found->second;
}

// An unknown item gives 0, the same as an item whose sort is 0.
uint32_t PeerRules::itemSort(uint32_t itemType) const {
    auto found = _itemSorts.find(itemType);
    return found == _itemSorts.end() ? 0 : found->second;
}

std::string PeerRules::boxContents(uint32_t itemType, uint32_t data1) const {
    constexpr uint32_t COMMON_BOX = 600017, COMMON_BOX_ROW = 100;
    // This one item type has its contents chosen by its data: data 3 reads common parameter 103.
    // If that row does not exist, the item's own box text is tried as for other types.
    if (itemType == COMMON_BOX) {
        auto row = _commonParams.find(COMMON_BOX_ROW + data1);
        if (row != _commonParams.end()) return row->second;
    }
    auto box = _boxItems.find(itemType);
    return box == _boxItems.end() ? std::string() : box->second;
}

std::string PeerRules::signInPrize(uint32_t type, uint32_t day) const {
    auto prize = _signInPrizes.find({type, day});
    return prize == _signInPrizes.end() ? std::string() : prize->second;
}

// On false both outputs are left as they were; on true their former contents are replaced, not
// added to.
bool PeerRules::taskAward(uint32_t configId, Cost& resources,
                          std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>>& items) const {
    auto award = _taskAwards.find(configId);
    if (award == _taskAwards.end()) return false;
    resources = award->second.resources;
    items = award->second.items;
    return true;
}

// A bonus equal to SPEED_BASE halves the time, so 101 seconds become 50.5 and are cut to 50.
uint32_t PeerRules::buildingSeconds(uint32_t seconds, uint32_t speedAdd) {
    // The upgrade panel: the time over (1 + bonus), cut to whole seconds.
    return static_cast<uint32_t>(std::trunc(seconds / (1 + speedAdd / double(SPEED_BASE))));
}

// The fraction is cut once for the whole batch: 3 units of 35 seconds at a bonus of SPEED_BASE
// take 105 / 2 = 52 seconds, where cutting per unit would give 51. The product is formed in 64
// bits, and a result too large for 32 is capped, not wrapped.
uint32_t PeerRules::trainingSeconds(uint32_t secondsPerUnit, uint32_t units, uint32_t speedAdd) {
    // The training page: units x time x base / (base + bonus), in whole numbers.
    const uint64_t whole = uint64_t{units} * secondsPerUnit * SPEED_BASE / (uint64_t{SPEED_BASE} + speedAdd);
    return static_cast<uint32_t>(std::min<uint64_t>(whole, UINT32_MAX));
}

uint32_t PeerRules::treatSeconds(uint32_t secondsPerUnit, uint32_t units, uint32_t speedAdd) {
    return trainingSeconds(secondsPerUnit, units, speedAdd);
}

// The 64-bit product keeps a long time from wrapping before the division. No cap is needed, as a
// bonus can only shorten the time.
uint32_t PeerRules::researchSeconds(uint32_t seconds, uint32_t speedAdd) {
    return static_cast<uint32_t>(uint64_t{seconds} * SPEED_BASE / (uint64_t{SPEED_BASE} + speedAdd));
}

}  // namespace testpeer
