// The mail's operations (MailNetLogic) and the frames they write, run by the
// registry-wide operation test of tests/game/net/manager. Only the lists 1 to
// 4 are asked for; the search goes as action 6 with one header naming the
// sender; an absent list of ids sends nothing, an empty one a count of 0.

#include <string>
#include <vector>

#include "game/module/mail/logic/MailNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using game::MailNetLogic;
using game::UInt64;
using P = game::Protocol;

// Spells out by hand the bytes each mail operation should send, so a change in field order or
// width shows up as a byte difference. The small builders compose the expected frames, and
// operations() pairs each with a call into MailNetLogic and the protocol id it should go out
// under. The table reaches the shared operation test through the rows object at the end; nothing
// here sends or compares by itself.
Bytes list(uint32_t action, uint32_t page) {
    return WireBytes().u16(action).u16(0).u16(page).u16(0).u32(0);
}

// The body of a mark: the list number or 0 in data, then a 32-bit count, then the ids as 64-bit
// pairs with a high word of 0. marks(2, 0, {1, 2}) comes to 2 + 2 + 4 + 4 + 8 + 8 = 28 bytes.
Bytes marks(uint32_t action, uint32_t data, const std::vector<uint32_t>& mails) {
    WireBytes body;
    body.u16(action).u16(0).u32(data).u32(static_cast<uint32_t>(mails.size()));
    for (uint32_t id : mails) body.u64(id, 0);
    return body;
}

// The texts take fixed widths of 32, 64 and 384 bytes whatever their length, so a readMail with
// three empty texts is as long as a full letter: 20 bytes of numbers and 480 of text.
Bytes readWrite(uint32_t action, uint32_t low, const std::string& receiver, const std::string& title,
                const std::string& content) {
    return WireBytes()
        .u16(action)
        .u16(0)
        .u64(low, 0)
        .u32(0)
        .u32(0)
        .text(receiver, 32)
        .text(title, 64)
        .text(content, 384);
}

// The search header: page 0, one entry whose only field is the sender's name.
Bytes search(const std::string& sender) {
    // The 40 zero bytes cover the header's fields ahead of the name: 8 for the id, 16 for the
    // numbers, 16 for the initials. The 128 after it are the 64 of the title and the 64 of the
    // content.
    return WireBytes().u16(6).u16(0).u16(0).u16(1).u32(0).zeros(40).text(sender, 32).zeros(128);
}

// A row with protocol 0 and no bytes stands for a call that must send nothing, such as list 0,
// list 5 or an absent list of ids.
std::vector<OperationRow> operations() {
    using Ids = std::vector<UInt64>;
    // The first row leaves out the page and expects page 1, which pins the default argument.
    // Whole-list marks carry the list number in the data field and no ids, while marks by id carry
    // 0 there.
    return {
        {"queryMailList, the inbox's first page", [] { MailNetLogic::queryMailList(1); }, P::MAIL_LIST,
         list(1, 1)},
        {"queryMailList, a page of the notices", [] { MailNetLogic::queryMailList(4, 3); }, P::MAIL_LIST,
         list(4, 3)},
        {"queryMailList, list 0", [] { MailNetLogic::queryMailList(0); }, 0, {}},
        {"queryMailList, the search list", [] { MailNetLogic::queryMailList(5); }, 0, {}},
        {"search", [] { MailNetLogic::search("Ann"); }, P::MAIL_LIST, search("Ann")},
        {"search, an empty name", [] { MailNetLogic::search(""); }, P::MAIL_LIST, search("")},
        {"favorite", [] { MailNetLogic::favorite(Ids{UInt64(1, 0)}); }, P::MAIL_ACTION, marks(1, 0, {1})},
        {"deleteMail, no list", [] { MailNetLogic::deleteMail(std::nullopt); }, 0, {}},
        {"deleteMail, an empty list", [] { MailNetLogic::deleteMail(Ids{}); }, P::MAIL_ACTION,
         marks(2, 0, {})},
        {"deleteMail",
         [] {
             // The ids must go out in the order given, 1 before 2.
             MailNetLogic::deleteMail(Ids{UInt64(1, 0), UInt64(2, 0)});
         },
         P::MAIL_ACTION, marks(2, 0, {1, 2})},
        {"flagRead", [] { MailNetLogic::flagRead(Ids{UInt64(3, 0)}); }, P::MAIL_ACTION, marks(3, 0, {3})},
        {"unFavorite", [] { MailNetLogic::unFavorite(Ids{UInt64(1, 0)}); }, P::MAIL_ACTION, marks(7, 0, {1})},
        {"deleteAllMail", [] { MailNetLogic::deleteAllMail(2); }, P::MAIL_ACTION, marks(5, 2, {})},
        {"flagReadAll", [] { MailNetLogic::flagReadAll(5); }, P::MAIL_ACTION, marks(6, 5, {})},
        {"readMail", [] { MailNetLogic::readMail(UInt64(7, 0)); }, P::MAIL_RW, readWrite(1, 7, "", "", "")},
        {"sendMail", [] { MailNetLogic::sendMail(70001, "Ann", "Hi", "abc"); }, P::MAIL_RW,
         readWrite(2, 70001, "Ann", "Hi", "abc")},
        {"sendMailAll", [] { MailNetLogic::sendMailAll("All", "go"); }, P::MAIL_RW,
         readWrite(3, 0, "", "All", "go")},
        {"queryFightDeatil", [] { MailNetLogic::queryFightDeatil(UInt64(7, 0)); }, P::MAIL_RW,
         readWrite(4, 7, "", "", "")},
    };
}

// The two null arguments are the places of the reader and writer tables, which this file does not
// supply. The function itself is passed, so this line does not build the table.
const MessageRows rows("mail", nullptr, nullptr, operations);

}  // namespace
}  // namespace nettest
