#include "game/module/mail/net/MailList.h"

#include <memory>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"
#include "runtime/codec/DecodeError.h"

namespace game {

namespace {

using L = MailListActionType;

void declareHeader(SendFields& out, const MailListInfoVo& h) {
    out.i64("idMail", h.idMail).s("sStatus", h.sStatus).s("sSubType", h.sSubType).n("nSendTime", h.nSendTime);
    out.s("sSenderTitle", h.sSenderTitle).s("sLookFace", h.sLookFace).n("idSender", h.idSender);
    out.sz("szInitials", h.szInitials, 16).sz("szSender", h.szSender, 32).sz("szTitle", h.szTitle, 64);
    out.sz("szContent", h.szContent, 64);
}

MailListInfoVo readHeader(WireReader& in) {
    MailListInfoVo h;
    h.idMail = in.u64Pair();
    h.sStatus = in.u16();
    h.sSubType = in.u16();
    h.nSendTime = in.u32();
    h.sSenderTitle = in.u16();
    h.sLookFace = in.u16();
    h.idSender = in.u32();
    h.szInitials = in.fixedStr(16);
    h.szSender = in.fixedStr(32);
    h.szTitle = in.fixedStr(64);
    h.szContent = in.fixedStr(64);
    return h;
}

// The list a page reply fills, or 0 for an action without one.
uint32_t listOf(uint32_t action) {
    switch (action) {
        case L::MSG_MAIL_LIST_ACTION_QUERY_INBOX_LIST:
            return MailData::TYPE_1;
        case L::MSG_MAIL_LIST_ACTION_QUERY_REPORT_LIST:
            return MailData::TYPE_2;
        case L::MSG_MAIL_LIST_ACTION_QUERY_FAVORITES_LIST:
            return MailData::TYPE_3;
        case L::MSG_MAIL_LIST_ACTION_QUERY_NOTICE_LIST:
            return MailData::TYPE_4;
        case L::MSG_MAIL_LIST_ACTION_SEARCH:
            return MailData::TYPE_5;
        default:
            return 0;
    }
}

}  // namespace

MailListSendVo::MailListSendVo() : ActionSendVo(Protocol::MAIL_LIST) {}

void MailListSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.s("sPage", sPage).s(COUNT_FIELD, static_cast<int64_t>(stMail.size())).n("idData", idData);
}

rt::Value MailListSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<MailListInfoVo>(stMail, declareHeader));
    return obj;
}

WireLayout MailListSendVo::entryLayout() {
    return game::entryLayout<MailListInfoVo>(declareHeader);
}

void MailListReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::MAIL_LIST, result, true);
        return;
    }
    in.u16();  // page
    const int16_t count = in.i16();
    if (count < 0) throw rt::DecodeError("mail list with a negative count");
    const uint32_t total = in.u32();
    in.requireRecords(static_cast<uint64_t>(count), HEADER_SIZE);
    std::vector<std::shared_ptr<MailListInfoVo>> headers(static_cast<size_t>(count));
    for (auto& header : headers) header = std::make_shared<MailListInfoVo>(readHeader(in));
    if (const uint32_t type = listOf(action)) {
        MailData& mail = MailData::getInstance();
        mail.filePage(type, headers);
        // The search list counts its own total.
        if (type != MailData::TYPE_5 && !headers.empty()) mail.setTypeTotal(type, total);
    }
    if (result != 2) InterFaceManager::getInstance().update(&IMail::update);
}

}  // namespace game
