/*
 * Maps table names to the typed table members and loads them in two steps. `prepareTable` and
 * `readTable` build rows apart from the store, from a decoded value or from raw bytes, and
 * `commit` then swaps them in. An exception while preparing therefore leaves the stored tables as
 * they were. `setTable` runs both steps for a single table.
 */
#include "game/data/MyStaticData.h"

#include "engine/core/Pools.h"
#include "game/configs/database/ConfigTableReader.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/DecodeError.h"

namespace game {

MyStaticData::~MyStaticData() = default;

MyStaticData::MyStaticData() {
    // The map points at this object's own members, which is why the class cannot be copied. A new
    // table needs both a member and an entry here, as loading and lookup go through the map alone.
    _tables = {
        {"effect", &_effectRows},
        {"systemComm", &systemComm},
        {"civilian", &civilian},
        {"buildCommon", &buildCommon},
        {"buildUplev", &buildUplev},
        {"techTreeType", &techTreeType},
        {"techTreeComm", &techTreeComm},
        {"techTreeUplev", &techTreeUplev},
        {"vip", &vip},
        {"magicTreeComm", &magicTreeComm},
        {"magicUplev", &magicUplev},
        {"armyRestrain", &armyRestrain},
        {"armyType", &armyType},
        {"item", &item},
        {"skilltype", &skilltype},
        {"countryBuild", &countryBuild},
        {"countryEffectMapping", &countryEffectMapping},
        {"mode", &mode},
        {"mapTile", &mapTile},
        {"monster", &monster},
        {"allianceAuth", &allianceAuth},
        {"countryArmy", &countryArmy},
        {"Bank", &Bank},
        {"task", &task},
        {"increment", &increment},
        {"equipment", &equipment},
        {"peifangType", &peifangType},
        {"itemStarAttr", &itemStarAttr},
        {"internationalMoney", &internationalMoney},
        {"activities", &activities},
        {"activity_scheme", &activity_scheme},
        {"activity_task", &activity_task},
        {"prize", &prize},
        {"configText", &configText},
        {"herolvup", &herolvup},
        {"skilltreecomm", &skilltreecomm},
        {"generals", &generals},
        {"generalUplev", &generalUplev},
        {"buildLevDetail", &buildLevDetail},
        {"buildDetails", &buildDetails},
        {"moreInfomation", &moreInfomation},
        {"gameExplain", &gameExplain},
        {"titleoperation", &titleoperation},
        {"iconChoose", &iconChoose},
        {"heroIcon", &heroIcon},
        {"helpInfomation", &helpInfomation},
        {"heroProperty", &heroProperty},
        {"gift", &gift},
        {"pay", &pay},
        {"checkPointInfo", &checkPointInfo},
        {"checkPointDetailInfo", &checkPointDetailInfo},
        {"signPrizeDay", &signPrizeDay},
        {"liveness", &liveness},
        {"openServiceActivity", &openServiceActivity},
    };
}

std::shared_ptr<MyStaticData> MyStaticData::current() {
    // The pool holds the base type; the cast gives null for an empty pool or another kind of
    // store.
    return std::dynamic_pointer_cast<MyStaticData>(engine::Pools::staticData);
}

const ConfigTableBase* MyStaticData::findTable(std::string_view name) const {
    auto it = _tables.find(name);
    return it == _tables.end() ? nullptr : it->second;
}

// Names come in the map's sorted order, not in the order listed in the constructor.
std::vector<std::string_view> MyStaticData::tableNames() const {
    std::vector<std::string_view> names;
    for (const auto& entry : _tables) names.push_back(entry.first);
    return names;
}

std::optional<MyStaticData::PreparedTable> MyStaticData::prepareTable(const std::string& name,
                                                                      const rt::Value& value) const {
    auto it = _tables.find(name);
    // An unknown name returns before the value is checked, so it never throws here.
    if (it == _tables.end()) return std::nullopt;
    if (!value.isObject() && !value.isArray())
        throw rt::DecodeError("the table value is neither an object nor an array");
    PreparedTable prepared;
    prepared.name = name;
    prepared.rows = it->second->build(value, prepared.dropped);
    // Only `effect` carries its decoded value along, because `commit` hands it to the base class.
    if (name == "effect") prepared.value = value;
    return prepared;
}

std::optional<MyStaticData::PreparedTable> MyStaticData::readTable(const std::string& name,
                                                                   std::span<const uint8_t> amf,
                                                                   const ConfigVoAssets& assets) const {
    auto it = _tables.find(name);
    if (it != _tables.end()) {
        PreparedTable prepared;
        prepared.name = name;
        // The kit keeps `effect` as its decoded value.
        rt::Value* value = it->second == &_effectRows ? &prepared.value : nullptr;
        prepared.rows = ConfigTableReader::read(amf, *it->second, assets, prepared.dropped, value);
        // With no rows from the direct reader, control falls through to the generic decoding
        // below, which starts a new record with its own `dropped` count.
        if (prepared.rows) return prepared;
    }
    // Decoded before the name is looked up, so malformed bytes throw even for an unknown table.
    rt::Value value = rt::Amf3Reader::decode(amf);
    return prepareTable(name, value);
}

// Moves the `effect` value out of its entry, so a list should be committed only once.
void MyStaticData::commit(std::vector<PreparedTable>& tables) {
    for (auto& prepared : tables) {
        auto it = _tables.find(prepared.name);
        // Entries with an unknown name or no rows are skipped and the rest still go in.
        if (it == _tables.end() || !prepared.rows) continue;
        it->second->replaceBy(*prepared.rows);
        // The base version is named explicitly: the override calls `commit`, so an unqualified
        // call would recurse without end.
        if (it->second == &_effectRows) engine::StaticData::setTable("effect", std::move(prepared.value));
    }
}

bool MyStaticData::setTable(const std::string& tableName, rt::Value value) {
    auto prepared = prepareTable(tableName, value);
    // False means only that the name is unknown; a value of the wrong kind throws from
    // `prepareTable` instead.
    if (!prepared) return false;
    std::vector<PreparedTable> one;
    one.push_back(std::move(*prepared));
    commit(one);
    return true;
}

}  // namespace game
