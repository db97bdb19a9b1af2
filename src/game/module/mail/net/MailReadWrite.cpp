/*
 * Writes the request that opens or sends a mail, and reads its answer. An opened mail first gets
 * its kind from the header in the mail store, then goes to the mail reader. The kind and the
 * sender's id together decide whether its texts are expanded or shown as written.
 */
#include "game/module/mail/net/MailReadWrite.h"

#include <any>

#include "game/data/text/ConfigTxtUtil.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using RW = MailReadWriteActionType;

// Mail kinds from this one on are reports, then notices.
constexpr uint32_t FIRST_REPORT_KIND = 51;
// Field widths of the request. Receiver and title have the same widths in the reply; the reply's
// content is instead as long as its nCount says.
constexpr uint32_t RECEIVER_WIDTH = 32, TITLE_WIDTH = 64, CONTENT_WIDTH = 384;

bool isSystemSender(uint32_t id) {
    return id >= MailListInfoVo::FIRST_SYSTEM_SENDER && id <= MailListInfoVo::LAST_SYSTEM_SENDER;
}

}  // namespace

MailReadWriteSendVo::MailReadWriteSendVo() : ActionSendVo(Protocol::MAIL_RW) {}

void MailReadWriteSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // The order of these calls is the order of the fields in the message, so it must not be
    // changed on its own.
    out.i64("idData1", idData1)
        .n("nData1", nData1)
        .n("nCount", 0)
        .sz("szReceiver", szReceiver, RECEIVER_WIDTH);
    out.sz("szTitle", szTitle, TITLE_WIDTH).sz("szContent", szContent, CONTENT_WIDTH);
}

bool MailReadWriteReceiveVo::isSystemText() const {
    // Either condition is enough: sender 5001 with kind 0 counts, and so does kind 60 from any
    // sender. Sender 7000 with kind 10 does not.
    return isSystemSender(nData1) || sSubType >= FIRST_REPORT_KIND;
}

std::string MailReadWriteReceiveVo::receiver() const {
    // Only the id decides here, not the kind: a report tied to a player still shows that player's
    // name.
    return isSystemSender(nData1) ? ConfigTxtUtil::operateStringToConfigTxt(std::to_string(nData1))
                                  : szReceiver;
}

std::string MailReadWriteReceiveVo::title() const {
    return isSystemText() ? ConfigTxtUtil::operateStringToConfigTxt(szTitle) : szTitle;
}

std::string MailReadWriteReceiveVo::content() const {
    return isSystemText() ? ConfigTxtUtil::operateStringToConfigTxt(szContent) : szContent;
}

void MailReadWriteReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::MAIL_RW, result, true);
        return;
    }
    auto vo = FieldsRead::record<MailReadWriteReceiveVo>(in);
    // The action stands in the header, not in the body, so the record does not fill it.
    vo.sAction = action;
    // The answer to a mail sent changes nothing: the writer closed as it sent.
    if (action == RW::READ) {
        // Must come before the update, since title() and content() depend on the kind. With no
        // header held it stays 0 and the sender's id alone decides.
        if (auto header = MailData::getInstance().getBriefById(vo.idData1)) vo.sSubType = header->sSubType;
        // The pointer is to a local record: a reader that needs the mail after this call must copy
        // it. The empty body tells an opened mail from a report.
        InterFaceManager::getInstance().update(&IReadMail::update, &vo, std::any());
    }
}

}  // namespace game
