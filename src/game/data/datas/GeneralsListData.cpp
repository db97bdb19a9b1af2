/*
 * Keeps each general in a key list in arrival order and in a map from type to record, and the two
 * change together. Updates also steer two ids, the station general and the checkpoint general,
 * where 0 stands for nobody. Removal finds the general by the text of its 64-bit id, then works on
 * with its type key.
 */
#include "game/data/datas/GeneralsListData.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/GeneralsStaticState.h"
#include "game/interfaces/ToastHooks.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

std::string text(const std::shared_ptr<rt::XmlTree>& table, const std::string& key) {
    return table ? table->get(key) : std::string();
}

}  // namespace

void GeneralsListData::updateGenerals(std::shared_ptr<GeneralsListVo> vo) {
    if (!vo) return;
    const uint32_t id = vo->idWarrior;
    // A type already listed keeps its place, so repeated updates add no second key.
    if (std::find(_generalsList.begin(), _generalsList.end(), id) == _generalsList.end())
        _generalsList.push_back(id);
    if (vo->sState == GeneralsStaticState::WARRIOR_STATE_DEFENSE) _stationGeneralId = id;
    // Only the general that holds the station can vacate it: with 5 stationed, an update of 7 in
    // another state leaves 5 there.
    if (_stationGeneralId == id && vo->sState != GeneralsStaticState::WARRIOR_STATE_DEFENSE)
        _stationGeneralId = 0;
    // Free and marching keep the checkpoint role; any other state ends it.
    if (_checkPointGeneralId == id && vo->sState != GeneralsStaticState::WARRIOR_STATE_FREE &&
        vo->sState != GeneralsStaticState::WARRIOR_STATE_MARCH)
        _checkPointGeneralId = 0;
    _generalsDic[id] = std::move(vo);
}

void GeneralsListData::removeOneGenerals(const GeneralsListVo& vo) {
    // The type key comes from the held record, not from `vo`; an unknown id ends the call before
    // anything changes.
    auto general = getIdWarriorVo(vo.i64WarriorID.toString());
    if (!general) return;
    const uint32_t id = general->idWarrior;
    if (_checkPointGeneralId == id) _checkPointGeneralId = 0;
    _generalsDic.erase(id);
    _generalsList.erase(std::remove(_generalsList.begin(), _generalsList.end(), id), _generalsList.end());
    // Only the toast needs the general's row: its name.
    auto row = GeneralCfgLogic::getGeneralInfoByType(id);
    // The removal is complete by now, so a missing row costs only the toast.
    if (!row) return;
    ToastHooks::hint(text(engine::Pools::languageDataBaseName, row->name) +
                     text(engine::Pools::language, "general.removeGeneralHint"));
}

std::shared_ptr<GeneralsListVo> GeneralsListData::getListVo(uint32_t id) const {
    auto it = _generalsDic.find(id);
    return it == _generalsDic.end() ? nullptr : it->second;
}

std::shared_ptr<GeneralsListVo> GeneralsListData::getIdWarriorVo(const std::string& id) const {
    for (uint32_t type : _generalsList) {
        auto general = getListVo(type);
        if (general && general->i64WarriorID.toString() == id) return general;
    }
    return nullptr;
}

void GeneralsListData::dataDispose() {
    _generalsList.clear();
    _generalsDic.clear();
    _stationGeneralId = 0;
    _checkPointGeneralId = 0;
    _initQuery = false;
}

}  // namespace game
