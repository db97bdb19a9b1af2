#include "game/module/alliance/data/AllianceRequestListData.h"

#include <algorithm>

namespace game {

AllianceRequestListData::Request AllianceRequestListData::find(const Records& records, uint32_t id) {
    auto it = records.find(id);
    return it == records.end() ? nullptr : it->second;
}

void AllianceRequestListData::file(const Request& vo, Ids& applications, Ids& invitations) {
    if (!vo) return;
    const bool application = vo->sRequestType == AllianceRequestListVo::APPLICATION;
    if (!application && vo->sRequestType != AllianceRequestListVo::INVITATION) return;
    Ids& ids = application ? applications : invitations;
    if (std::find(ids.begin(), ids.end(), vo->idUser) != ids.end()) return;
    ids.push_back(vo->idUser);
    (application ? _applications : _invitations)[vo->idUser] = vo;
}

void AllianceRequestListData::drop(const Request& vo, Ids& ids, Records& records) {
    if (!vo) return;
    ids.erase(std::remove(ids.begin(), ids.end(), vo->idUser), ids.end());
    records.erase(vo->idUser);
}

void AllianceRequestListData::dropAll(Ids& ids, Records& records) {
    for (uint32_t id : ids) records.erase(id);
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
    for (Ids* ids : {&_list, &_alliancelist, &_userList, &_userInviteList}) ids->clear();
    _applications.clear();
    _invitations.clear();
}

}  // namespace game
