#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5127 (4 is never sent).
struct MailActionType {
    static constexpr uint32_t FAVORITE = 1;
    static constexpr uint32_t DELETE = 2;
    static constexpr uint32_t READ = 3;
    static constexpr uint32_t DELETE_ALL = 5;  // every mail of list `nData`
    static constexpr uint32_t READ_ALL = 6;    // likewise
    static constexpr uint32_t UNFAVORITE = 7;
};

// Request record of 5127 (`MAIL_ACTION`): marks on chosen mails, or on a whole list.
class MailActionSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "nCount";
    static constexpr const char* LIST_FIELD = "stID";

    MailActionSendVo();

    uint32_t nData = 0;  // the list of actions 5 and 6
    std::vector<UInt64> stID;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5127 from the fields of MailActionSendVo, then its ids.
using MailActionSend = ListSendOf<MailActionSendVo>;

// The marks the server made.
struct MailActionReceiveVo {
    uint32_t nData = 0;  // the list of actions 5 and 6
    std::vector<UInt64> stID;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData", vo.nData).list32("stID", vo.stID);
    }
};

// Reply reader of 5127: only result 0 is accepted, another shows the error
// dialog. Each held mail takes
// the mark (mails not held are skipped), then actions 5 and 6 apply to the
// whole list; the mail box is told.
class MailActionReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
