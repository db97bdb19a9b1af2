#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/module/mail/data/MailListInfoVo.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ListSend.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5126: the four lists of the mail box, and the search by sender.
struct MailListActionType {
    static constexpr uint32_t MSG_MAIL_LIST_ACTION_QUERY_INBOX_LIST = 1;
    static constexpr uint32_t MSG_MAIL_LIST_ACTION_QUERY_REPORT_LIST = 2;
    static constexpr uint32_t MSG_MAIL_LIST_ACTION_QUERY_FAVORITES_LIST = 3;
    static constexpr uint32_t MSG_MAIL_LIST_ACTION_QUERY_NOTICE_LIST = 4;
    static constexpr uint32_t MSG_MAIL_LIST_ACTION_SEARCH = 6;
};

// Request record of 5126 (`MAIL_LIST`): a page of one list, or a search
// whose one header carries the sender's name.
class MailListSendVo : public ActionSendVo {
public:
    static constexpr const char* COUNT_FIELD = "sCount";
    static constexpr const char* LIST_FIELD = "stMail";

    MailListSendVo();

    uint32_t sPage = 0;
    uint32_t idData = 0;
    std::vector<MailListInfoVo> stMail;

    rt::Value code(const std::any& = {}) override;
    static WireLayout entryLayout();

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5126 from the fields of MailListSendVo, then its headers.
using MailListSend = ListSendOf<MailListSendVo>;

// One frame of a list of mail headers.
struct MailListReceiveVo {
    uint32_t sPage = 0;
    int16_t sCount = 0;   // the headers of this frame
    uint32_t idData = 0;  // the list's total on the server
    std::vector<MailListInfoVo> stMail;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sPage", vo.sPage).s("sCount", vo.sCount).n("idData", vo.idData);
        f.counted("stMail", vo.stMail, vo.sCount);
    }
};

// Reply reader of 5126: results 0 (complete), 2 (more frames of the list
// follow) and 3 (the last frame) are accepted, another shows the error
// dialog. Each header is filed in the list of the action, which takes the
// total; the mail box hears of it after a frame of result 0 or 3.
class MailListReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
