/*
 * Requests pages of mail headers and files the answers in the mail store. A reply's action decides
 * which list it fills, through listOf. A long list arrives in several frames, each filed as it
 * comes, while the mail box is told only when the last one is in.
 */
#include "game/module/mail/net/MailList.h"

#include <memory>
#include <utility>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

using L = MailListActionType;

// Uses the header's shared field declaration, so a header is sent in the same field order as it is
// read.
void declareHeader(SendFields& out, const MailListInfoVo& h) {
    MailListInfoVo::fields(out, h);
}

// The list a page reply fills, or 0 for an action without one.
uint32_t listOf(uint32_t action) {
    // Action and list numbers part at the search: action 6 fills TYPE_5. Hence the table instead
    // of using the action directly.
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
    // The count comes from stMail, so it matches the headers code appends: 0 for a page request, 1
    // for a search.
    out.s("sPage", sPage).s(COUNT_FIELD, static_cast<int64_t>(stMail.size())).n("idData", idData);
}

rt::Value MailListSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<MailListInfoVo>(stMail, declareHeader));
    return obj;
}

WireLayout MailListSendVo::entryLayout() {
    // Without the qualifier the name would find this member itself.
    return game::entryLayout<MailListInfoVo>(declareHeader);
}

void MailListReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Results 2 and 3 mark frames, not errors. Any other nonzero result leaves before the body is
    // read.
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::MAIL_LIST, result, true);
        return;
    }
    auto vo = FieldsRead::record<MailListReceiveVo>(in);
    std::vector<std::shared_ptr<MailListInfoVo>> headers;
    headers.reserve(vo.stMail.size());
    // The headers are moved into shared objects because the store keeps them beyond this call;
    // vo.stMail holds only emptied strings afterwards.
    for (MailListInfoVo& header : vo.stMail)
        headers.push_back(std::make_shared<MailListInfoVo>(std::move(header)));
    const uint32_t total = vo.idData;
    // An action without a list files nothing, yet can still refresh the mail box below. A frame
    // without headers leaves the list's total as it was.
    if (const uint32_t type = listOf(action)) {
        MailData& mail = MailData::getInstance();
        mail.filePage(type, headers);
        // The search list counts its own total.
        if (type != MailData::TYPE_5 && !headers.empty()) mail.setTypeTotal(type, total);
    }
    // Frames with results 2, 2 and 3 cause one refresh, after the third, so the box does not
    // redraw a half-filled list.
    if (result != 2) InterFaceManager::getInstance().update(&IMail::update);
}

}  // namespace game
