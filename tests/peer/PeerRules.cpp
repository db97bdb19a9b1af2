#include "peer/PeerRules.h"

#include <algorithm>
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

uint32_t field(const rt::Value& row, const char* name) {
    const int64_t value = row[name].asInt();
    return value < 0 || value > int64_t{UINT32_MAX} ? 0 : static_cast<uint32_t>(value);
}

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

const PeerRules& PeerRules::sample() {
    static const PeerRules rules = load(SARNHOLT_PEER_DATABASE_DIR);
    return rules;
}

PeerRules PeerRules::load(const std::string& dir) {
    PeerRules rules;
    const rt::Value levels = readTable(dir, "buildUplev");
    for (size_t i = 0; i < levels["rows"].size(); ++i) {
        const rt::Value& row = levels["rows"][i];
        rules._buildings[{field(row, "type"), field(row, "lev")}] = {
            costOf(row, "spend", false), field(row, "buildcosttime"), field(row, "awardscore")};
    }
    const rt::Value troops = readTable(dir, "armyType");
    for (size_t i = 0; i < troops["rows"].size(); ++i) {
        const rt::Value& row = troops["rows"][i];
        rules._troops[field(row, "id")] = {costOf(row, "spend", true), field(row, "training_speed")};
    }
    const rt::Value items = readTable(dir, "item");
    for (size_t i = 0; i < items["rows"].size(); ++i) {
        const rt::Value& row = items["rows"][i];
        rules._itemSorts[field(row, "id")] = field(row, "sort");
        const uint32_t resource = field(row, "effecttype");
        if (field(row, "sort") == RESOURCE_ITEM_SORT && resource >= COINS && resource <= MINERAL)
            rules._resourceItems[field(row, "id")] = resource;
    }
    return rules;
}

const PeerRules::BuildingLevel* PeerRules::buildingLevel(uint32_t type, uint32_t level) const {
    auto found = _buildings.find({type, level});
    return found == _buildings.end() ? nullptr : &found->second;
}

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

std::optional<uint32_t> PeerRules::resourceOfItem(uint32_t itemType) const {
    auto found = _resourceItems.find(itemType);
    if (found == _resourceItems.end()) return std::nullopt;
    return found->second;
}

uint32_t PeerRules::itemSort(uint32_t itemType) const {
    auto found = _itemSorts.find(itemType);
    return found == _itemSorts.end() ? 0 : found->second;
}

uint32_t PeerRules::buildingSeconds(uint32_t seconds, uint32_t speedAdd) {
    // The upgrade panel: the time over (1 + bonus), cut to whole seconds.
    return static_cast<uint32_t>(std::trunc(seconds / (1 + speedAdd / double(SPEED_BASE))));
}

uint32_t PeerRules::trainingSeconds(uint32_t secondsPerUnit, uint32_t units, uint32_t speedAdd) {
    // The training page: units x time x base / (base + bonus), in whole numbers.
    const uint64_t whole = uint64_t{units} * secondsPerUnit * SPEED_BASE / (uint64_t{SPEED_BASE} + speedAdd);
    return static_cast<uint32_t>(std::min<uint64_t>(whole, UINT32_MAX));
}

}  // namespace testpeer
