#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5128.
struct MailReadWriteActionType {
    static constexpr uint32_t READ = 1;
    static constexpr uint32_t SEND = 2;           // to one player
    static constexpr uint32_t SEND_ALLIANCE = 3;  // to every member of the player's alliance
    static constexpr uint32_t FIGHT_DETAIL = 4;
};

// Request record of 5128 (`MAIL_RW`): opening one mail, or sending one.
class MailReadWriteSendVo : public ActionSendVo {
public:
    MailReadWriteSendVo();

    UInt64 idData1;  // the mail, or the receiver in the low word
    uint32_t nData1 = 0;
    std::string szReceiver;
    std::string szTitle;
    std::string szContent;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5128 from the fields of MailReadWriteSendVo.
using MailReadWriteSend = FieldsSendOf<MailReadWriteSendVo>;

// An opened mail.
struct MailReadWriteReceiveVo {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    UInt64 idData1;       // the mail
    uint32_t nData1 = 0;  // the player shown with the mail
    uint32_t nCount = 0;  // the text's bytes
    std::string szReceiver;
    std::string szTitle;
    std::string szContent;
    // The mail's kind as its header in the mail store gives it; 0 when none is held.
    uint32_t sSubType = 0;

    // Configured texts stand only in mails of the system senders, reports
    // and notices; a player's text is shown as written, so that it cannot
    // pose as one.
    bool isSystemText() const;
    std::string receiver() const;
    std::string title() const;
    std::string content() const;

    // The body behind the action and result header; the text's count
    // stands ahead of the receiver and the subject.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idData1", vo.idData1).n("nData1", vo.nData1).n("nCount", vo.nCount);
        f.sz("szReceiver", vo.szReceiver, 32).sz("szTitle", vo.szTitle, 64);
        f.sz("szContent", vo.szContent, vo.nCount);
    }
};

// Reply reader of 5128: only result 0 is accepted, another shows the error
// dialog under 5128 (and a refused mail keeps its writer open). An opened
// mail goes to the mail reader;
// a sent one confirms its writer.
class MailReadWriteReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
