// The more feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/common/MiniItems.h"
#include "game/module/more/net/NewPlayerCard.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/more/net/TopEffect.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// These constants stand above the table object at the end of the file, and objects of one file are
// initialised in the order of their definitions. They are therefore ready even if the tables are
// built while that object is constructed.
const std::string MINI_TEXT = "1_0_0_2";
const std::string GIFT_CODE = "ABC-1234";
const std::string HOLDER = "Ann";
const std::string INITIALS = "NRD";

// A row gives the message id, the reader's name and the bytes of a reply, with the header in
// front. Some rows also have a function that builds the same reply from a filled value object; the
// bytes are then stated twice, by hand and through the field writer, and a field changed in one
// must be changed in the other.
std::vector<ReaderRow> readers() {
    return {
        {P::MINI_ITEMS, "MiniItemsReceive",
         join(header(1), WireBytes().u32(0).u64(0, 0).u32(0).u16(0).u16(7).raw("1_0_0_2"))},
        {P::NEW_PLAYER_CARD, "NewPlayerCardReceive",
         join(header(1), WireBytes().u32(7).u32(5).text("CODE", 64))},
        {P::RANK_TOPLIST_INFO,
         "RankTopListReceive",
         join(header(1),
              WireBytes().u32(4).u16(0).u16(1).u64(5, 6).u32(7).u32(1).u64(900, 2).text("TAG", 8).text("Ann",
                                                                                                       32)),
         {},
         [] {
             // The count has to be set by hand to match the one line in stInfo. The 16-bit zero
             // between the own place 4 and the count 1 is not set here and keeps its default.
             // "TAG" and "Ann" fill fixed fields of 8 and 32 bytes.
             game::RankTopListReceiveVo vo;
             vo.sRank = 4;
             vo.sCount = 1;
             vo.i64Data = game::UInt64(5, 6);
             vo.stInfo = {std::make_shared<game::RankToplistInfoVo>(
                 game::RankToplistInfoVo{7, 1, game::UInt64(900, 2), "TAG", "Ann"})};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
        {P::TOP_EFFECT, "TopEffectReceive",
         join(header(1),
              WireBytes().u32(0).u32(1).u32(0).u32(0).u32(1).u32(4).u32(1).u32(810001).text("Ann", 32).text(
                  "", 8))},
        // The head's fields told apart, the text as long as its length says.
        {P::MINI_ITEMS,
         "MiniItemsReceive",
         join(header(1), WireBytes().u32(3).u64(4, 5).u32(6).u16(7).u16(7).raw("1_0_0_2")),
         {},
         [] {
             // sCount is the length of the text, and "1_0_0_2" has 7 characters. A text of another
             // length needs another count here and in the bytes above.
             game::MiniItemsReceiveVo vo;
             vo.nData1 = 3;
             vo.i64RelatioID = game::UInt64(4, 5);
             vo.nData2 = 6;
             vo.sData1 = 7;
             vo.sCount = 7;
             vo.szContent = MINI_TEXT;
             return replyOf(1, 0, vo);
         }},
        // A taken code: the city, the player and the code told apart.
        {P::NEW_PLAYER_CARD,
         "NewPlayerCardReceive",
         join(header(1), WireBytes().u32(77).u32(5).text(GIFT_CODE, 64)),
         {},
         [] {
             // The code stands in a fixed field of 64 bytes, however short it is. 77 and 5 differ
             // so that a reader mixing up the two ids would be noticed.
             game::NewPlayerCardReceiveVo taken;
             taken.idUser = 77;
             taken.idAccount = 5;
             taken.szCard = GIFT_CODE;
             return join(header(1), game::FieldsWrite::bytesOf(taken));
         }},
        // The head's values and the two entries' fields told apart.
        {P::TOP_EFFECT,
         "TopEffectReceive",
         join(header(1), WireBytes()
                             .u32(1767225600)
                             .u32(2)
                             .u32(3)
                             .u32(4)
                             .u32(2)
                             .u32(5)
                             .u32(1)
                             .u32(810001)
                             .text(HOLDER, 32)
                             .text(INITIALS, 8)
                             .u32(888888)
                             .u32(2)
                             .u32(810002)
                             .text("", 32)
                             .text("", 8)),
         {},
         [] {
             // Four head values come first, then the number of entries. That number, 2, is not set
             // here, unlike sCount in the ranking reply, and yet stands in the bytes above.
             game::TopEffectReceiveVo vo;
             vo.nOpenTime = 1767225600;
             vo.nState = 2;
             vo.nParam1 = 3;
             vo.nParam2 = 4;
             auto first = std::make_shared<game::TopEffectVo>();
             first->nRank = 5;
             first->nTopType = 1;
             first->nItemType = 810001;
             first->szUserName = HOLDER;
             first->szInitials = INITIALS;
             // The names stay empty, so their fields of 32 and 8 bytes still take up their full
             // width. NOT_RANKED is written as 888888.
             auto second = std::make_shared<game::TopEffectVo>();
             second->nRank = game::TopEffectVo::NOT_RANKED;
             second->nTopType = 2;
             second->nItemType = 810002;
             vo.stInfo = {first, second};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

// A row gives the message id, the sender's name and type, a filled value object and the bytes
// expected for the body. No header is included here, unlike in the reader rows.
std::vector<WriterRow> writers() {
    return {
        // An error report of 10 ASCII characters: L = 12, the ten bytes and two zero bytes.
        {P::MINI_ITEMS, "MiniItemsSend", typeid(game::MiniItemsSend),
         make<game::MiniItemsSendVo>([](auto& vo) {
             // Two fields are set; the zeros between the action 3 and the length 12 are the fields
             // left at their defaults.
             vo.sAction = 3;
             vo.szContent = "bad button";
         }),
         WireBytes().u16(3).u16(0).u32(0).u64(0, 0).u32(0).u16(0).u16(12).raw("bad button").zeros(2)},
        // An empty signature: L = 2 and two zero bytes.
        {P::MINI_ITEMS, "MiniItemsSend", typeid(game::MiniItemsSend),
         make<game::MiniItemsSendVo>([](auto& vo) { vo.sAction = 4; }),
         WireBytes().u16(4).u16(0).u32(0).u64(0, 0).u32(0).u16(0).u16(2).zeros(2)},
        // A gift code: its bytes to the end of the body.
        {P::NEW_PLAYER_CARD, "NewPlayerCardSend", typeid(game::NewPlayerCardSend),
         make<game::NewPlayerCardSendVo>([](auto& vo) {
             // No length and no padding follow the ids, unlike in the reply with its 64 bytes: 2 +
             // 2 + 4 + 4 bytes and the 7 of the code make a body of 19.
             vo.sAction = 1;
             vo.idUser = 77;
             vo.idAccount = 5;
             vo.szCard = "ABC1234";
         }),
         WireBytes().u16(1).u16(0).u32(77).u32(5).raw("ABC1234")},
        {P::RANK_TOPLIST_INFO, "RankTopListSend", typeid(game::RankTopListSend),
         make<game::RankTopListSendVo>([](auto& vo) { vo.sAction = 888; }),
         WireBytes().u16(888).u16(0).u16(0).u16(0).u64(0, 0)},
        {P::TOP_EFFECT, "TopEffectSend", typeid(game::TopEffectSend),
         make<game::TopEffectSendVo>([](auto& vo) { vo.sAction = 1; }), WireBytes().u16(1).u16(0).zeros(20)},
    };
}

// Everything in this file has internal linkage, so constructing this object is the one way the two
// tables get out of it. It must stay although nothing here uses its name.
const MessageRows rows("more", readers, writers);

}  // namespace
}  // namespace nettest
