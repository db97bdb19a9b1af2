/*
 * Sends mail marks and applies them to the local mail store once the server confirms them. The
 * request writes its fields first and its ids as a list after them. The reply reader marks the
 * held mails one by one, then the whole list for the two list-wide actions, and finally tells the
 * mail box. The store is therefore not changed by a request, only by its accepted answer.
 */
#include "game/module/mail/net/MailAction.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

using A = MailActionType;
using Header = MailData::Header;

// Shared by code and entryLayout, so that the values and the layout of an id entry cannot drift
// apart.
void declareId(SendFields& out, const UInt64& id) {
    out.i64("idMail", id);
}

// Applies one confirmed action to one held mail. The header is a handle into the store, so status
// changes show wherever that header is listed.
void mark(uint32_t action, const Header& header) {
    MailData& mail = MailData::getInstance();
    switch (action) {
        case A::FAVORITE:
            // The status bit and the favourites list must change together; UNFAVORITE undoes both.
            header->sStatus |= MailListInfoVo::STATUS_SAVED;
            // Put first even when held; the total counts it once.
            mail.removeSaveInfo(header->idMail);
            mail.addSaveInfo(header, false);
            break;
        case A::UNFAVORITE:
            header->sStatus &= ~MailListInfoVo::STATUS_SAVED;
            mail.removeSaveInfo(header->idMail);
            // With the saved bit cleared, the mail is handed back to the store's ordinary filing.
            mail.add(header, false);
            break;
        case A::DELETE:
        case A::DELETE_ALL:
            mail.remove(header->idMail);
            break;
        case A::READ:
        case A::READ_ALL:
            // Adding 1 clears the unread bit and carries into the next: 1 becomes 2, a favourite's
            // 5 becomes 6. The test keeps a repeated mark from counting further.
            if (header->sStatus & MailListInfoVo::STATUS_UNREAD) header->sStatus += 1;
            break;
        default:
            break;
    }
}

}  // namespace

MailActionSendVo::MailActionSendVo() : ActionSendVo(Protocol::MAIL_ACTION) {}

void MailActionSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // The count is taken from stID itself, so it always agrees with the ids that code adds.
    out.n("nData", nData).n(COUNT_FIELD, static_cast<int64_t>(stID.size()));
}

rt::Value MailActionSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<UInt64>(stID, declareId));
    return obj;
}

WireLayout MailActionSendVo::entryLayout() {
    // The qualifier is needed: inside the class the plain name finds this member, not the
    // namespace's template.
    return game::entryLayout<UInt64>(declareId);
}

void MailActionReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The box bar's delete and mark-read wait for their answer, whatever its result.
    if (action == A::DELETE || action == A::DELETE_ALL || action == A::READ || action == A::READ_ALL)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::MAIL);
    // A refused action leaves before the body is read, so neither the store nor the mail box is
    // touched.
    if (result != 0) {
        showResultError(Protocol::MAIL_ACTION, result, true);
        return;
    }
    const auto vo = FieldsRead::record<MailActionReceiveVo>(in);
    const uint32_t list = vo.nData;
    MailData& mail = MailData::getInstance();
    // Ids are marked for the list-wide actions too, before the list as a whole is handled.
    for (const UInt64& id : vo.stID)
        if (Header header = mail.getBriefById(id)) mark(action, header);
    if (action == A::DELETE_ALL || action == A::READ_ALL) {
        // The senders name only the lists 1 to 5; another list is left alone.
        if (list < MailData::TYPE_1 || list > MailData::TYPE_5)
            rt::traceWarnf("mail action {} on list {} refused", action, list);
        else if (action == A::DELETE_ALL)
            mail.removeAll(list);
        else
            mail.readAll(list);
    }
    // Reached even when the list code was refused, since single mails may have been marked by
    // then.
    InterFaceManager::getInstance().update(&IMail::update);
}

}  // namespace game
