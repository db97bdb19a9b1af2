/*
 * Keeps each request in two places that must agree: an ordered id list for its side, and a record
 * dictionary shared by both sides. Filing adds the record first and then the id; dropping takes
 * the id and the record out together.
 */
#include "game/module/alliance/data/AllianceRequestListData.h"

namespace game {

AllianceRequestListData::Request AllianceRequestListData::find(const Records& records, uint32_t id) {
    auto it = records.find(id);
    return it == records.end() ? nullptr : it->second;
}

void AllianceRequestListData::file(const Request& vo, List& applications, List& invitations) {
    if (!vo) return;
    const bool application = vo->sRequestType == AllianceRequestListVo::APPLICATION;
    if (!application && vo->sRequestType != AllianceRequestListVo::INVITATION) return;
    List& ids = application ? applications : invitations;
    // An id already listed keeps its first record, even when the new entry carries other values.
    if (ids.contains(vo->idUser)) return;
    // The dictionary serves both sides' lists, so each list stays within its limit.
    Records& records = application ? _applications : _invitations;
    StoreLimit& limit = application ? _applicationLimit : _invitationLimit;
    // A refused request must not reach the id list, or the list would name an id without a record.
    if (limit.file(records, vo->idUser, vo) == StoreLimit::Filed::REFUSED) return;
    ids.add(vo->idUser);
}

void AllianceRequestListData::drop(const Request& vo, List& ids, Records& records) {
    if (!vo) return;
    ids.remove(vo->idUser);
    records.erase(vo->idUser);
}

void AllianceRequestListData::dropAll(List& ids, Records& records) {
    // The records go while the list still names them; clearing the list first would leave them
    // behind.
    for (uint32_t id : ids.keys()) records.erase(id);
    ids.clear();
}

void AllianceRequestListData::clearAlliance() {
    dropAll(_list, _applications);
    dropAll(_alliancelist, _invitations);
}

void AllianceRequestListData::clearUser() {
    dropAll(_userList, _applications);
    dropAll(_userInviteList, _invitations);
}

void AllianceRequestListData::dataDispose() {
    for (List* ids : {&_list, &_alliancelist, &_userList, &_userInviteList}) ids->clear();
    _applications.clear();
    _invitations.clear();
}

}  // namespace game
