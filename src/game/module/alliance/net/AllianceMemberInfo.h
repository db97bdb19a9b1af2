#pragma once

#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5101, one membership operation each.
class AllianceMemberActionType {
public:
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_REQUEST = 1;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_QUIT = 2;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE = 3;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_ACCEPT = 4;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_INVITE_REFUSE = 5;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_ACCEPT = 6;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_REFUSE = 7;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_PROMOTE = 8;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_DEMOTE = 9;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_FIRE = 10;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_ABDICATE = 11;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_ITEM_SIGN = 12;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_ITEM_SIGN = 13;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_REQUEST = 14;
    static constexpr uint32_t MSG_ALLIANCE_MEMBER_OPT_ACTION_CANCEL_INVITE = 15;
};

// Request record of 5101 (`ALLIANCE_MEMBER_INFO`): the alliance, player or
// member the operation concerns (for a sign-up the good's item type), and
// four values: the target rank and 1 for a rank change; the good's data and
// amount for a sign-up.
class AllianceMemberSendVo : public ActionSendVo {
public:
    AllianceMemberSendVo();

    uint32_t idData1 = 0;
    int32_t nData1 = 0;
    int32_t nData2 = 0;
    int32_t nData3 = 0;
    int32_t nData4 = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5101 from the fields of AllianceMemberSendVo; 24 bytes.
using AllianceMemberInfoSend = FieldsSendOf<AllianceMemberSendVo>;

// Reply record of 5101; in a refusal only the action, the result and the id.
class AllianceMemberReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idData1 = 0;
    int32_t nData1 = 0;  // a rank change's rank; a sign-up's first datum
    int32_t nData2 = 0;  // about another member, 0 brings the rank toast; a sign-up's second datum
    int32_t nData3 = 0;  // a sign-up's signer
    int32_t nData4 = 0;  // a sign-up's amount per purchase

    // The body behind the action and result header: the id, which a refusal
    // carries too, then the data of an accepted reply.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        member(f, vo);
        data(f, vo);
    }
    template <class Fields, class Vo>
    static void member(Fields& f, Vo& vo) {
        f.n("idData1", vo.idData1);
    }
    template <class Fields, class Vo>
    static void data(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).n("nData2", vo.nData2).n("nData3", vo.nData3).n("nData4", vo.nData4);
    }
};

// Reply reader of 5101. A refusal shows its error dialog and changes nothing,
// except that a refused acceptance with result 3 still drops the stale
// application. An accepted reply is kept and updates the application,
// invitation, member and shop stores and their views by action.
class AllianceMemberInfoReceive : public HeaderReceive {
public:
    // The refusal of an acceptance whose applicant is gone.
    static constexpr uint32_t STALE_APPLICATION = 3;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void accepted(const AllianceMemberReceiveVo& vo);
    static void rankChanged(const AllianceMemberReceiveVo& vo, bool ownCity);
    static void fired(const AllianceMemberReceiveVo& vo, bool ownCity);
    static void signChanged(const AllianceMemberReceiveVo& vo, bool signUp);
};

}  // namespace game
