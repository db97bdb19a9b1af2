#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/OrderedKeys.h"
#include "game/data/datas/StoreLimit.h"
#include "game/module/alliance/data/AllianceRequestListVo.h"

namespace game {

// Applications and invitations on both sides. Alliance side, for members
// who manage it: `list` (players who applied) and `alliancelist` (players
// invited). Player side, for a player without alliance: `userList` (the
// alliances applied to) and `userInviteList` (the alliances that invited).
// Applications of both sides share one dictionary, invitations another;
// each holds at most `MAX_REQUESTS`, new ones beyond refused, one line a burst.
class AllianceRequestListData : public IDataDispose, public DataStore<AllianceRequestListData> {
public:
    using Ids = std::vector<uint32_t>;
    using Request = std::shared_ptr<AllianceRequestListVo>;

    // Far more than an alliance's members or a player's pending applications.
    static constexpr size_t MAX_REQUESTS = StoreLimit::PAGE;

    // An application or invitation not yet in the side's list is appended
    // and filed; one already listed changes nothing.
    void update(const Request& vo) { file(vo, _list, _alliancelist); }
    void updateUser(const Request& vo) { file(vo, _userList, _userInviteList); }
    // The application, or the invitation, of that id; null when not held.
    Request getOne(uint32_t id) const { return find(_applications, id); }
    Request getNewOne(uint32_t id) const { return find(_invitations, id); }

    void remove(const Request& vo) { drop(vo, _list, _applications); }
    void removeAllianceList(const Request& vo) { drop(vo, _alliancelist, _invitations); }
    void removeApplyList(const Request& vo) { drop(vo, _userList, _applications); }
    void removeInviteList(const Request& vo) { drop(vo, _userInviteList, _invitations); }
    void findAndRemoveAllianceVo(uint32_t id) { remove(getOne(id)); }
    void findAndRemoveAllianceHasVo(uint32_t id) { removeAllianceList(getNewOne(id)); }
    void findAndRemoveApplyVo(uint32_t id) { removeApplyList(getOne(id)); }
    void findAndRemoveVo(uint32_t id) { removeInviteList(getNewOne(id)); }

    void clearAlliance();
    void clearUser();

    const Ids& list() const { return _list.keys(); }
    const Ids& alliancelist() const { return _alliancelist.keys(); }
    const Ids& userList() const { return _userList.keys(); }
    const Ids& userInviteList() const { return _userInviteList.keys(); }

    // The applicant page's tab (view state): its applications, or the
    // invitations sent; they choose which view an alliance-side reply tells.
    bool shengqinren = false;
    bool yiyaoqing = false;

    // The four lists and their records go; the tab flags stay.
    void dataDispose() override;

private:
    friend class DataStore<AllianceRequestListData>;
    AllianceRequestListData() = default;

    using Records = std::map<uint32_t, Request>;
    using List = OrderedKeys<uint32_t>;

    static Request find(const Records& records, uint32_t id);
    void file(const Request& vo, List& applications, List& invitations);
    static void drop(const Request& vo, List& ids, Records& records);
    static void dropAll(List& ids, Records& records);

    List _list;
    List _alliancelist;
    List _userList;
    List _userInviteList;
    Records _applications;
    Records _invitations;
    StoreLimit _applicationLimit{"alliance applications", MAX_REQUESTS};
    StoreLimit _invitationLimit{"alliance invitations", MAX_REQUESTS};
};

}  // namespace game
