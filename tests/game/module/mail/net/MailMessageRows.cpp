// The mail feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <string>
#include <typeinfo>
#include <vector>

#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/net/MailReports.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// A StrList: a u8 count, then each entry's u16 byte length and UTF-8.
Bytes strList(const std::vector<std::string>& entries) {
    WireBytes out;
    // The count has a single byte, so a list can hold at most 255 entries before the number no
    // longer fits.
    out.u8(static_cast<uint32_t>(entries.size()));
    // The length is in bytes and not in characters, which matters for names outside ASCII. A list
    // of just "1_5" takes 1 + 2 + 3 = 6 bytes.
    for (const std::string& e : entries) out.u16(static_cast<uint32_t>(e.size())).raw(e);
    return out;
}

// `count` numbers 1, 2, 3 ...
Bytes numbers(uint32_t count) {
    WireBytes out;
    // Counting up gives neighbouring fields different values, so two fields read in the wrong
    // order cannot pass unnoticed. numbers(4) is 16 bytes.
    for (uint32_t i = 1; i <= count; ++i) out.u32(i);
    return out;
}

// The entries that the value objects below share. NONE is declared without a value; where a record
// holds it, the wire bytes of the row have "#*#" in the same position.
const std::string NONE, ORIN = "Orin", ONE_FIVE = "1_5", ANN = "Ann", TAG = "TAG", ONE_FIFTY = "1_50",
                        TWO_THIRTY = "2_30";

// The mail id that opens a report, low word 77 and high word 1, so that a reader which drops the
// high word fails. Reports have no action and result header in front of it.
Bytes reportHead() {
    return WireBytes().u64(77, 1);
}

// Each row states a message twice: as bytes written out by hand, and as a value object that a
// lambda turns back into bytes. The first three are replies and go through replyOf, which puts the
// action and result in front; the reports are written bare by FieldsWrite. A field added to a
// message has to be added on both sides, in the same place.
std::vector<ReaderRow> readers() {
    return {
        // One inbox header of a page, the list's total 9.
        {P::MAIL_LIST,
         "MailListReceive",
         join(header(1), WireBytes()
                             .u16(1)
                             .u16(1)
                             .u32(9)
                             .u64(77, 1)
                             .u16(1)
                             .u16(1)
                             .u32(100)
                             .u16(0)
                             .u16(3)
                             .u32(70001)
                             .text("TAG", 16)
                             .text("Ann", 32)
                             .text("Hi", 64)
                             .text("How are you", 64)),
         {},
         [] {
             // The u16 of 0 between the time 100 and the face 3 has no assignment here: that field
             // keeps its default.
             game::MailListInfoVo mail;
             mail.idMail = game::UInt64(77, 1);
             mail.sStatus = 1;
             mail.sSubType = 1;
             mail.nSendTime = 100;
             mail.sLookFace = 3;
             mail.idSender = 70001;
             mail.szInitials = "TAG";
             mail.szSender = "Ann";
             mail.szTitle = "Hi";
             mail.szContent = "How are you";
             game::MailListReceiveVo page;
             page.sPage = 1;
             // Set by hand to the number of headers in stMail, as filling the list does not change
             // it.
             page.sCount = 1;
             page.idData = 9;
             page.stMail = {mail};
             return replyOf(1, 0, page);
         }},
        // Two mails marked read.
        {P::MAIL_ACTION,
         "MailActionReceive",
         join(header(3), WireBytes().u32(0).u32(2).u64(77, 1).u64(78, 1)),
         {},
         [] {
             game::MailActionReceiveVo marks;
             // Only the ids are set. The count of 2 in the bytes comes from the length of the
             // list, and the 0 ahead of it is the untouched list number.
             marks.stID = {game::UInt64(77, 1), game::UInt64(78, 1)};
             return replyOf(3, 0, marks);
         }},
        // An opened mail whose text is counted in 32 bits, ahead of the receiver.
        {P::MAIL_RW,
         "MailReadWriteReceive",
         join(header(1), WireBytes().u64(77, 1).u32(70001).u32(3).text("Me", 32).text("Hi", 64).raw("abc")),
         {},
         [] {
             // The texts are copied from named strings: gcc 12 at -O3 takes a short literal assigned
             // into the record for a read of the record's own text (-Wmaybe-uninitialized).
             static const std::string receiver = "Me", title = "Hi", content = "abc";
             game::MailReadWriteReceiveVo mail;
             mail.idData1 = game::UInt64(77, 1);
             mail.nData1 = 70001;
             // Must equal the byte length of the content. "abc" is written last and without
             // padding, so this count is what tells a reader where it ends.
             mail.nCount = 3;
             mail.szReceiver = receiver;
             mail.szTitle = title;
             mail.szContent = content;
             return replyOf(1, 0, mail);
         }},
        {P::MAIL_COLLECT,
         "MailCollectReceive",
         join(reportHead(), numbers(4)),
         {},
         [] {
             // The four fields are filled in wire order with 1 to 4, to match numbers(4).
             game::MailCollectReceiveVo gathered;
             gathered.idMail = game::UInt64(77, 1);
             gathered.nResourceType = 1;
             gathered.nResourceLev = 2;
             gathered.nMoneyType = 3;
             gathered.nMoneyData = 4;
             return game::FieldsWrite::bytesOf(gathered);
         }},
        {P::MAIL_MONSTER,
         "MailMonsterReceive",
         join(join(reportHead(), numbers(13)), strList({"Orin", "#*#", "1_5"})),
         {},
         [] {
             // Thirteen numbers follow the id, from the hero's face to the second coordinate, and
             // then three texts. The middle text is NONE, which shows that an unused entry keeps
             // its place in the list.
             game::MailMonsterReceiveVo fought;
             fought.idMail = game::UInt64(77, 1);
             fought.nHeroLookface = 1;
             fought.nMonsterType = 2;
             fought.nMonsterLev = 3;
             fought.nMaxLife = 4;
             fought.nLostLife = 5;
             fought.nLeftLife = 6;
             fought.nHitCount = 7;
             fought.nCritCount = 8;
             fought.nStreakCount = 9;
             fought.nDamageAdd = 10;
             fought.nServerGroup = 11;
             fought.nPosX = 12;
             fought.nPosY = 13;
             fought.szData = {ORIN, NONE, ONE_FIVE};
             return game::FieldsWrite::bytesOf(fought);
         }},
        // A battle side in one part: its end flag, the last number, is 1.
        {P::MAIL_FIGHT,
         "MailFightReceive",
         join(join(join(reportHead(), WireBytes().u32(1)), numbers(27)),
              join(WireBytes().u32(1), strList({"Ann", "TAG", "#*#", "#*#", "1_5", "#*#", "#*#"}))),
         {},
         [] {
             // The action is written apart from the run of numbers, so the count starts again at 1
             // with nRank and reaches 27 at nDefObjType; the end flag follows. That makes 29
             // numbers, or 116 bytes, between the id and the texts.
             game::MailFightReceiveVo side;
             side.idMail = game::UInt64(77, 1);
             side.nAction = 1;
             side.nRank = 1;
             side.nVipLev = 2;
             side.nTitle = 3;
             side.nWood = 4;
             side.nFood = 5;
             side.nMine = 6;
             side.nStone = 7;
             side.nMoney = 8;
             side.nOldServerGroup = 9;
             side.nCurServerGroup = 10;
             side.nCurPosX = 11;
             side.nCurPosY = 12;
             side.nLostPower = 13;
             side.nWarriorType = 14;
             side.nWarriorStar = 15;
             side.nWarriorLev = 16;
             side.nWarriorExp = 17;
             side.nTotalLost = 18;
             side.nTroopTotal = 19;
             side.nTroopSave = 20;
             side.nTroopLost = 21;
             side.nTroopAlive = 22;
             side.nTrapTotal = 23;
             side.nTrapSave = 24;
             side.nTrapLost = 25;
             side.nTrapAlive = 26;
             side.nDefObjType = 27;
             side.nEndFlag = 1;
             // Seven entries are sent even though only three are filled: a text is known by its
             // position, so the unused ones cannot be left out.
             side.szData = {ANN, TAG, NONE, NONE, ONE_FIVE, NONE, NONE};
             return game::FieldsWrite::bytesOf(side);
         }},
        {P::MAIL_NULL,
         "MailNullReceive",
         join(join(reportHead(), numbers(9)), strList({"1_5"})),
         {},
         [] {
             // Nine numbers, then a list with a single entry. Even one text carries its count
             // byte, so the list cannot be written as a bare string.
             game::MailNullReceiveVo blocked;
             blocked.idMail = game::UInt64(77, 1);
             blocked.nBlockType = 1;
             blocked.nServerGroup = 2;
             blocked.nSourcePosX = 3;
             blocked.nSourcePosY = 4;
             blocked.nTargetPosX = 5;
             blocked.nTargetPosY = 6;
             blocked.nWarriorType = 7;
             blocked.nWarriorStar = 8;
             blocked.nWarriorLev = 9;
             blocked.szArmyInfo = {ONE_FIVE};
             return game::FieldsWrite::bytesOf(blocked);
         }},
        // A scouting report in one part.
        {P::MAIL_DETECT,
         "MailDetectReceive",
         join(join(join(reportHead(), numbers(10)), WireBytes().u32(1)),
              strList({"#*#", "#*#", "1_50", "2_30", "#*#", "#*#", "#*#"})),
         {},
         [] {
             // Ten numbers and the end flag, which is written apart as it must be 1 and not 11.
             game::MailDetectReceiveVo scouted;
             scouted.idMail = game::UInt64(77, 1);
             scouted.nWatchTowerLev = 1;
             scouted.nObjType = 2;
             scouted.nWarriorType = 3;
             scouted.nWarriorStar = 4;
             scouted.nWarriorLev = 5;
             // The resources come as wood, food, money, stone, mine here. The battle row has wood,
             // food, mine, stone, money, so assignments cannot be copied from one row to the
             // other.
             scouted.nHadWood = 6;
             scouted.nHadFood = 7;
             scouted.nHadMoney = 8;
             scouted.nHadStone = 9;
             scouted.nHadMine = 10;
             scouted.nEndFlag = 1;
             // The third and fourth of the seven entries are filled, with different values, so a
             // shift by one position would show.
             scouted.szInfo = {NONE, NONE, ONE_FIFTY, TWO_THIRTY, NONE, NONE, NONE};
             return game::FieldsWrite::bytesOf(scouted);
         }},
        {P::MAIL_HELP,
         "MailHelpReceive",
         join(reportHead(), numbers(5)),
         {},
         [] {
             // Five numbers and no texts. Food comes before wood in this message, the reverse of
             // the battle and scouting rows.
             game::MailHelpReceiveVo helped;
             helped.idMail = game::UInt64(77, 1);
             helped.nFood = 1;
             helped.nWood = 2;
             helped.nStone = 3;
             helped.nMine = 4;
             helped.nMoney = 5;
             return game::FieldsWrite::bytesOf(helped);
         }},
    };
}

// Each row has the sending class with its typeid, a value object filled by a lambda, and the bytes
// expected from it. Fields the lambda leaves alone must appear in the bytes as zeros, which checks
// the defaults along with the filled fields.
std::vector<WriterRow> writers() {
    return {
        // A search: one header whose only filled field is the 32-byte sender name.
        {P::MAIL_LIST, "MailListSend", typeid(game::MailListSend), make<game::MailListSendVo>([](auto& vo) {
             vo.sAction = 6;
             game::MailListInfoVo header;
             header.szSender = "Ann";
             // The lambda sets no count, yet the bytes carry a 1 ahead of the total: the count
             // sent follows the list. An entry always takes its full 200 bytes, here 40 zeros, the
             // 32 of the name and 128 zeros.
             vo.stMail.push_back(header);
         }),
         WireBytes().u16(6).u16(0).u16(0).u16(1).u32(0).zeros(8 + 16 + 16).text("Ann", 32).zeros(128)},
        // Two mails deleted, their ids as U64Pair.
        {P::MAIL_ACTION, "MailActionSend", typeid(game::MailActionSend),
         make<game::MailActionSendVo>([](auto& vo) {
             vo.sAction = 2;
             // The second id has a high word of 0 and the first a 1, so both forms are covered.
             // The count of 2 again comes from the list.
             vo.stID = {game::UInt64(77, 1), game::UInt64(78, 0)};
         }),
         WireBytes().u16(2).u16(0).u32(0).u32(2).u64(77, 1).u64(78, 0)},
        // A mail to player 70001: the id in the low word, 0 in the high word.
        {P::MAIL_RW, "MailReadWriteSend", typeid(game::MailReadWriteSend),
         make<game::MailReadWriteSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData1 = game::UInt64(70001, 0);
             vo.szReceiver = "Ann";
             vo.szTitle = "Hi";
             // Going out, the content fills a fixed 384 bytes, unlike the opened mail above, whose
             // text is counted and unpadded. The two numbers between the id and the receiver are
             // left at 0.
             vo.szContent = "abc";
         }),
         WireBytes().u16(2).u16(0).u64(70001, 0).u32(0).u32(0).text("Ann", 32).text("Hi", 64).text("abc",
                                                                                                   384)},
    };
}

// The reader and writer tables go in as functions under the name "mail", which the operations
// table uses as well. Both objects are called rows, but each lies in an unnamed namespace, so they
// do not clash at link time.
const MessageRows rows("mail", readers, writers);

}  // namespace
}  // namespace nettest
