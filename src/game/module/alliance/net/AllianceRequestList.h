#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/alliance/data/AllianceRequestListVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5111: whose applications and invitations are listed.
class AllianceRequestListActionType {
public:
    // The own alliance's: applications to it and invitations it sent.
    static constexpr uint32_t MSG_ALLIANCE_REQUEST_LIST_ACTION_MEMBER_QUERY = 1;
    // The player's: own applications and invitations received.
    static constexpr uint32_t MSG_ALLIANCE_REQUEST_LIST_ACTION_USER_QUERY = 2;
};

// Request record of 5111 (`ALLIANCE_REQUEST_LIST`): the query's action; its
// result and count always go as 0.
class AllianceRequestListSendVo : public ActionSendVo {
public:
    AllianceRequestListSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5111 from the fields of AllianceRequestListSendVo; 6 bytes.
using AllianceRequestListSend = FieldsSendOf<AllianceRequestListSendVo>;

// Reply record of 5111: one frame of a request list.
class AllianceRequestListReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;  // 0 complete, 2 more frames follow, 3 the last frame
    std::vector<AllianceRequestListVo> stInfo;

    // The body behind the action and result header; the count is of 32 bits here.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.list32("stInfo", vo.stInfo);
    }
};

// Reply reader of 5111. A result other than 0, 2 and 3 is only traced. Each entry updates
// the record already held for its id and kind, or a new one, and is filed
// on the side its action names; every accepted frame tells the views of
// that side (the request page by its tab flags).
class AllianceRequestListReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
