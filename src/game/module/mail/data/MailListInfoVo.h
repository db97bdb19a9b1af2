#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One mail header.
class MailListInfoVo {
public:
    static constexpr uint32_t STATUS_UNREAD = 1;  // bit value of an unread mail
    static constexpr uint32_t STATUS_SAVED = 4;   // bit value of a favourite
    static constexpr uint32_t FIRST_SYSTEM_SENDER = 5001;
    static constexpr uint32_t LAST_SYSTEM_SENDER = 5004;

    UInt64 idMail;
    uint32_t sStatus = 0;
    uint32_t sSubType = 0;  // 101 and above a notice, 51 to 100 a report, below a mail
    uint32_t nSendTime = 0;
    uint32_t sSenderTitle = 0;
    uint32_t sLookFace = 0;
    uint32_t idSender = 0;
    std::string szInitials;
    std::string szSender;
    std::string szTitle;      // a configured text's id and arguments in a system mail
    std::string szContent;    // the start of the content; likewise
    bool isSelected = false;  // picked for a bulk operation (client only)

    bool isSystemSender() const { return idSender >= FIRST_SYSTEM_SENDER && idSender <= LAST_SYSTEM_SENDER; }
    // The sender's configured name for a system sender, else the sender's name.
    std::string sender() const;
    // Subject and content as shown: a system sender's configured texts are
    // expanded; a player's text is shown as written, so that it cannot pose
    // as a system text.
    std::string title() const;
    std::string content() const;

    // The header as 5126 carries it both ways: read by MailListReceive, sent
    // in a search request, written by the servers' stand-ins through
    // FieldsWrite.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idMail", vo.idMail).s("sStatus", vo.sStatus).s("sSubType", vo.sSubType);
        f.n("nSendTime", vo.nSendTime).s("sSenderTitle", vo.sSenderTitle).s("sLookFace", vo.sLookFace);
        f.n("idSender", vo.idSender).sz("szInitials", vo.szInitials, 16).sz("szSender", vo.szSender, 32);
        f.sz("szTitle", vo.szTitle, 64).sz("szContent", vo.szContent, 64);
    }
};

}  // namespace game
