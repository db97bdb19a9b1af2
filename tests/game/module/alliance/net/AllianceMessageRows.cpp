// The alliance feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/alliance/data/AllianceItemSignVo.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceList.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceMemberList.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/net/AllianceQueryComment.h"
#include "game/module/alliance/net/AllianceRequestList.h"
#include "game/module/alliance/net/AllianceSearch.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        headerRow(P::ALLIANCE_SEARCH_INFO, "AllianceSearchReceive"),
        headerRow(P::ALLIANCE_HELP, "AllianceHelpReceive"),
        headerRow(P::ALLIANCE_GIFT, "AllianceGiftReceive"),
        headerRow(P::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentReceive"),
        headerRow(P::ALLIANCE_SEND_COMMENT, "AllianceSendCommentReceive"),
        headerRow(P::ALLIANCE_LIST, "AllianceListReceive"),
        headerRow(P::ALLIANCE_LIST_RESPOND, "AllianceListRespondReceive"),
        // The settings query's answer, with an announcement of three bytes.
        {P::ALLIANCE_CREATE, "AllianceCreateInfoReceive",
         join(header(8), WireBytes()
                             .u32(1)
                             .u32(2)
                             .u16(3)
                             .u16(3)
                             .text("TAG", 8)
                             .text("Name", 32)
                             .text("Head", 64)
                             .raw("abc"))},
        // An accepted application to alliance 7.
        {P::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoReceive",
         join(header(1), WireBytes().u32(7).u32(0).u32(0).u32(0).u32(0))},
        // The main page opens with its result.
        {P::ALLIANCE_MAIN, "AllianceMainReceive",
         WireBytes()
             .u16(0)
             .u16(12)
             .u16(3)
             .u16(5)
             .u32(900)
             .u64(5000, 0)
             .u64(0, 0)
             .u16(0)
             .u16(0)
             .text("Ann", 32)
             .text("Hold", 64)
             .text("Wolves", 32)},
        // One member, the whole list; it opens with its result.
        {P::ALLIANCE_MEMBER_LIST, "AllianceMemberListReceive",
         WireBytes().u16(0).u16(1).u32(7).u32(70001).u32(5).u64(300, 0).text("Ann", 32)},
        // One application to the own alliance, counted in 32 bits.
        {P::ALLIANCE_REQUEST_LIST, "AllianceRequestListReceive",
         join(header(1), WireBytes()
                             .u32(1)
                             .u32(70002)
                             .u16(4)
                             .u16(1)
                             .u32(0)
                             .u64(100, 0)
                             .u64(2, 0)
                             .text("Bob", 32)
                             .text("Hi", 64)
                             .text("", 32))},
        // One sign-up of the wish list.
        {P::ALLIANCE_ITEM_SIGN, "AllianceItemSignReceive",
         join(header(1), WireBytes().u32(1).u32(700027).u32(0).u32(0).u32(5).u32(1).u32(0).text("Ann", 32))},
        // A profile, opening with its result, with an announcement of three bytes.
        {P::ALLIANCE_PROFILE, "AllianceProfileReceive",
         WireBytes()
             .u16(0)
             .u16(2)
             .u16(3)
             .u16(12)
             .u16(1)
             .u16(3)
             .u32(7)
             .u32(0)
             .u32(0)
             .u64(5000, 0)
             .u64(6000, 0)
             .u64(40, 0)
             .u32(70001)
             .text("Ann", 32)
             .text("TAG", 8)
             .text("Wolves", 32)
             .text("Hold", 64)
             .raw("abc")},
        {P::STATISTICS_DATA, "StatisticsInfoReceive",
         join(header(2), WireBytes().u64(7, 0).u32(1).u32(6).u64(12345, 0))},
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::AllianceSearchSendVo, game::AllianceSearchSend>(P::ALLIANCE_SEARCH_INFO,
                                                                        "AllianceSearchSend"),
        // The announcement "abc": its AMF 3 size 5 before the three fixed texts, its text after them.
        {P::ALLIANCE_CREATE, "AllianceCreateInfoSend", typeid(game::AllianceCreateInfoSend),
         make<game::AllianceCreateSendVo>([](auto& vo) {
             vo.sAction = 4;
             vo.sLen = 3;
             vo.szAnnounce1 = "abc";
         }),
         WireBytes().u16(4).u16(0).u32(0).u32(0).u16(0).u16(5).zeros(104).text("abc", 5)},
        actionRow<game::AllianceGiftSendVo, game::AllianceGiftSend>(P::ALLIANCE_GIFT, "AllianceGiftSend"),
        actionRow<game::AllianceQueryCommentSendVo, game::AllianceQueryCommentSend>(
            P::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentSend"),
        actionRow<game::AllianceSendCommentSendVo, game::AllianceSendCommentSend>(P::ALLIANCE_SEND_COMMENT,
                                                                                  "AllianceSendCommentSend"),
        // Ten more alliances past the two already held.
        {P::ALLIANCE_LIST, "AllianceListSend", typeid(game::AllianceListSend),
         make<game::AllianceListSendVo>([](auto& vo) {
             vo.nData = 10;
             vo.idAlliance = {701, 702};
         }),
         WireBytes().u32(10).u16(0).u16(2).u32(701).u32(702)},
        // The main page is asked for with 160 zero bytes.
        {P::ALLIANCE_MAIN, "AllianceMainSend", typeid(game::AllianceMainSend),
         make<game::AllianceMainSendVo>(), WireBytes().zeros(160)},
        // The members of alliance 7.
        {P::ALLIANCE_MEMBER_LIST, "AllianceMemberListSend", typeid(game::AllianceMemberListSend),
         make<game::AllianceMemberListSendVo>([](auto& vo) { vo.idData = 7; }),
         WireBytes().u16(0).u16(0).u32(7)},
        // The player's own applications and invitations; result and count always 0.
        {P::ALLIANCE_REQUEST_LIST, "AllianceRequestListSend", typeid(game::AllianceRequestListSend),
         make<game::AllianceRequestListSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.sResult = 9;
         }),
         WireBytes().u16(2).u16(0).u16(0)},
        // The profile of alliance 7: its id in the seventh field, zero everywhere else; 188 bytes.
        {P::ALLIANCE_PROFILE, "AllianceProfileSend", typeid(game::AllianceProfileSend),
         make<game::AllianceProfileSendVo>([](auto& vo) { vo.idAlliance = 7; }),
         WireBytes().zeros(12).u32(7).zeros(172)},
        {P::ALLIANCE_HELP, "AllianceHelpSend", typeid(game::AllianceHelpSend),
         make<game::AllianceHelpSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.i64Data1 = game::UInt64(6, 0);
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u64(6, 0)},
        // An invitation of player 70001 into the own alliance.
        {P::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoSend", typeid(game::AllianceMemberInfoSend),
         make<game::AllianceMemberSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.idData1 = 70001;
         }),
         WireBytes().u16(3).u16(0).u32(70001).u32(0).u32(0).u32(0).u32(0)},
        // The statistics of alliance 7.
        {P::STATISTICS_DATA, "StatisticsInfoSend", typeid(game::StatisticsInfoSend),
         make<game::StatisticsInfoSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.iData = game::UInt64(7, 0);
         }),
         WireBytes().u16(2).u16(0).u64(7, 0).u32(0)},
        // The wish list of one honour-shop goods: one line without a signer name.
        {P::ALLIANCE_ITEM_SIGN, "AllianceItemSignSend", typeid(game::AllianceItemSignSend),
         make<game::AllianceItemSignSendVo>([](auto& vo) {
             vo.sAction = 4;
             game::AllianceItemSignVo line;
             line.idItemType = 700027;
             line.nConfigCount = 5;
             vo.stInfo.push_back(line);
         }),
         WireBytes().u16(4).u16(0).u32(1).u32(700027).u32(0).u32(0).u32(5).u32(0).u32(0)},
    };
}

const MessageRows rows("alliance", readers, writers);

}  // namespace
}  // namespace nettest
