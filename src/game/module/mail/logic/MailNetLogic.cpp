/*
 * Turns mail box operations into requests for list pages, marks, and reading or writing. Each
 * public method fills a fresh record, directly or through a helper, and passes it on through send.
 * Nothing is kept or returned here; the answers arrive separately at the readers of the same
 * messages.
 */
#include "game/module/mail/logic/MailNetLogic.h"

#include "game/module/mail/data/MailData.h"
#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using RW = MailReadWriteActionType;

void send(SendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

// Only an absent list stops the request; a present but empty one still goes out, with count 0.
// nData stays 0, as these actions name no list.
void markMails(uint32_t action, const MailNetLogic::Ids& ids) {
    if (!ids) return;
    MailActionSendVo vo;
    vo.sAction = action;
    vo.stID = *ids;
    send(vo);
}

// The counterpart of markMails: the list code stands in nData and stID stays empty.
void markList(uint32_t action, uint32_t type) {
    MailActionSendVo vo;
    vo.sAction = action;
    vo.nData = type;
    send(vo);
}

// The meaning of id depends on the action: a mail for READ and FIGHT_DETAIL, a receiver for SEND.
void readWrite(uint32_t action, const UInt64& id, const std::string& receiver = "",
               const std::string& title = "", const std::string& content = "") {
    MailReadWriteSendVo vo;
    vo.sAction = action;
    vo.idData1 = id;
    vo.szReceiver = receiver;
    vo.szTitle = title;
    vo.szContent = content;
    send(vo);
}

}  // namespace

void MailNetLogic::queryMailList(uint32_t type, uint32_t page) {
    // The list code goes out as the action, so queryMailList(2, 3) asks for page 3 under action 2.
    // The search list has no action of its own number and is asked for through search.
    if (type < MailData::TYPE_1 || type > MailData::TYPE_4) return;
    MailListSendVo vo;
    vo.sAction = type;
    vo.sPage = page;
    send(vo);
}

void MailNetLogic::search(const std::string& sender) {
    MailListSendVo vo;
    vo.sAction = MailListActionType::MSG_MAIL_LIST_ACTION_SEARCH;
    MailListInfoVo header;
    // The name travels in the sender field of one otherwise default header; the page stays 0.
    header.szSender = sender;
    vo.stMail.push_back(header);
    send(vo);
}

void MailNetLogic::favorite(const Ids& ids) {
    markMails(MailActionType::FAVORITE, ids);
}

void MailNetLogic::deleteMail(const Ids& ids) {
    markMails(MailActionType::DELETE, ids);
}

void MailNetLogic::flagRead(const Ids& ids) {
    markMails(MailActionType::READ, ids);
}

void MailNetLogic::unFavorite(const Ids& ids) {
    markMails(MailActionType::UNFAVORITE, ids);
}

void MailNetLogic::deleteAllMail(uint32_t type) {
    markList(MailActionType::DELETE_ALL, type);
}

void MailNetLogic::flagReadAll(uint32_t type) {
    markList(MailActionType::READ_ALL, type);
}

void MailNetLogic::readMail(const UInt64& mailId) {
    readWrite(RW::READ, mailId);
}

void MailNetLogic::sendMail(uint32_t receiverId, const std::string& receiver, const std::string& title,
                            const std::string& content) {
    // The receiver's id fills the low word of the field that otherwise holds a mail id.
    readWrite(RW::SEND, UInt64(receiverId, 0), receiver, title, content);
}

void MailNetLogic::sendMailAll(const std::string& title, const std::string& content) {
    // No receiver is named: the action alone addresses the alliance.
    readWrite(RW::SEND_ALLIANCE, UInt64(), "", title, content);
}

void MailNetLogic::queryFightDeatil(const UInt64& mailId) {
    readWrite(RW::FIGHT_DETAIL, mailId);
}

}  // namespace game
