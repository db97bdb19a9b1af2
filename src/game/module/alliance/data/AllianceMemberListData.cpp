/*
 * Keeps each member's record in step with the id list of its rank. The record's nRank tells which
 * list holds the id, so every move takes the id out under the old rank before filing it under the
 * new one. The settled counts follow removals, and a page that sorts a list marks it through
 * settle.
 */
#include "game/module/alliance/data/AllianceMemberListData.h"

#include <algorithm>

#include "game/data/CityData.h"
#include "runtime/app/Log.h"

namespace game {

// Searches the list of the rank in vo, so call it before that rank is changed.
void AllianceMemberListData::leaveRank(const AllianceMemberListVo& vo) {
    if (!validRank(vo.nRank)) return;
    Ids& ids = _ranks[vo.nRank - 1];
    size_t& settled = _settled[vo.nRank - 1];
    const auto at = std::find(ids.begin(), ids.end(), vo.idUser);
    if (at == ids.end()) return;
    // With 3 settled of 5, removing index 1 leaves 2 settled, while removing index 4 leaves 3.
    if (size_t(at - ids.begin()) < settled) --settled;
    ids.erase(at);
}

void AllianceMemberListData::update(const std::shared_ptr<AllianceMemberListVo>& vo) {
    if (!vo) return;
    if (!validRank(vo->nRank)) {
        rt::traceErrorFoldedf("AllianceMemberListData: member {} with rank {} refused", vo->idUser,
                              vo->nRank);
        return;
    }
    // A known member is refiled without the limit check, so a full alliance still takes updates.
    if (auto held = getOne(vo->idUser)) {
        leaveRank(*held);
    } else {
        const auto& player = CityData::player;
        _limit.setLimit(player && player->allianceMemberMax > 0 ? player->allianceMemberMax : MAX_MEMBERS);
        if (!_limit.admits(_members.size())) return;
    }
    _ranks[vo->nRank - 1].push_back(vo->idUser);
    _members[vo->idUser] = vo;
}

int32_t AllianceMemberListData::changeRank(uint32_t idUser, uint32_t targetRank) {
    auto held = getOne(idUser);
    if (!validRank(targetRank) || !held) return -1;
    leaveRank(*held);
    held->nRank = targetRank;
    _ranks[targetRank - 1].push_back(idUser);
    return 1;
}

void AllianceMemberListData::remove(const std::shared_ptr<AllianceMemberListVo>& vo) {
    if (!vo) return;
    auto held = getOne(vo->idUser);
    if (!held) return;
    // The rank comes from the held record, as the one passed in may carry another.
    leaveRank(*held);
    _members.erase(vo->idUser);
}

void AllianceMemberListData::clear() {
    for (Ids& ids : _ranks) ids.clear();
    _settled.fill(0);
    _members.clear();
}

std::shared_ptr<AllianceMemberListVo> AllianceMemberListData::getOne(uint32_t idUser) const {
    auto it = _members.find(idUser);
    return it == _members.end() ? nullptr : it->second;
}

AllianceMemberListData::Ids& AllianceMemberListData::getRankData(uint32_t rank) {
    if (validRank(rank)) return _ranks[rank - 1];
    // Callers may have written into this shared list through the reference, so it is emptied on
    // each use.
    _none.clear();
    return _none;
}

size_t AllianceMemberListData::settledCount(uint32_t rank) const {
    // A caller can shorten the live list directly, so the count is capped at its present size.
    return validRank(rank) ? std::min(_settled[rank - 1], _ranks[rank - 1].size()) : 0;
}

void AllianceMemberListData::settle(uint32_t rank) {
    if (validRank(rank)) _settled[rank - 1] = _ranks[rank - 1].size();
}

}  // namespace game
