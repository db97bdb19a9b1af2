// The alliance feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <string>
#include <typeinfo>
#include <vector>

#include "game/module/alliance/data/AllianceItemSignVo.h"
#include "game/module/alliance/data/AllianceQueryCommentReceiveVo.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceList.h"
#include "game/module/alliance/net/AllianceListRespond.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceMemberList.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/net/AllianceQueryComment.h"
#include "game/module/alliance/net/AllianceRequestList.h"
#include "game/module/alliance/net/AllianceSearch.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

const std::string LIST_TAG = "WLF", LIST_NAME = "Wolves", LIST_LEADER = "Ann", LIST_HEADLINE = "Hold";

// An alliance as the list carries it: 136 bytes.
Bytes listEntry(uint32_t id, const char* name) {
    return WireBytes()
        .u32(id)
        .u16(12)
        .u16(2)
        .u16(0)
        .u16(1)
        .u64(300, 0)
        .u64(9000, 0)
        .u16(0)
        .u16(3)
        .text("WLF", 8)
        .text(name, 32)
        .text("Ann", 32)
        .text("Hold", 32);
}

// An alliance as the search carries it: 168 bytes.
Bytes searchEntry(uint32_t id, const char* name) {
    return WireBytes()
        .u32(id)
        .u16(3)
        .u16(12)
        .u16(1)
        .u16(0)
        .u32(2)
        .u64(9000, 0)
        .u64(300, 0)
        .text("WLF", 8)
        .text("Ann", 32)
        .text(name, 32)
        .text("Hold", 64);
}

// A help request for a building: 60 bytes.
Bytes helpEntry(uint32_t id, uint32_t user) {
    return WireBytes().u64(id, 0).u32(user).u32(1).u32(1001).u32(4).u16(5).u16(1).text("Ann", 32);
}

// An unopened gift of the first gift row: 64 bytes.
Bytes giftEntry(uint32_t id) {
    return WireBytes()
        .u32(id)
        .u16(1)
        .u16(0)
        .u32(1)
        .u32(0)
        .u32(86400)
        .u32(1)
        .u32(700027)
        .u32(2)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(10);
}

std::vector<ReaderRow> readers() {
    return {
        // One alliance found, the whole answer.
        {P::ALLIANCE_SEARCH_INFO,
         "AllianceSearchReceive",
         join(WireBytes().u16(0).u16(1).text("Wol", 32), searchEntry(41, "Wolves")),
         {},
         [] {
             game::AllianceSearchReceiveVo found;
             found.sCount = 1;
             found.szName = "Wol";
             found.stInfo = {{41, 3, 12, 1, 0, 2, game::UInt64(9000, 0), game::UInt64(300, 0), "WLF", "Ann",
                              "Wolves", "Hold"}};
             return join(WireBytes().u16(0), game::FieldsWrite::bytesOf(found));
         }},
        // The help list with one request of the player's own.
        {P::ALLIANCE_HELP,
         "AllianceHelpReceive",
         join(join(header(1), WireBytes().u32(3).u32(10).u64(0, 0).u32(1)), helpEntry(6, 100)),
         {},
         [] {
             game::AllianceHelpReceiveVo board;
             board.nContribution = 3;
             board.nContributionUpperLimit = 10;
             game::AllianceHelpInfo& help = board.stInfo.emplace_back();
             help.i64HelpID = game::UInt64(6, 0);
             help.idUser = 100;
             help.nType = 1;
             help.nData1 = 1001;
             help.nData2 = 4;
             help.nTotalNeedCount = 5;
             help.nTotalDidCount = 1;
             help.szUserName = "Ann";
             return replyOf(1, 0, board);
         }},
        // The gift list with one gift.
        {P::ALLIANCE_GIFT,
         "AllianceGiftReceive",
         join(join(header(1), WireBytes().u32(2).u32(30).u32(100).u32(0).u32(1)), giftEntry(5)),
         {},
         [] {
             game::AllianceGiftReceiveVo list;
             list.nData1 = 2;
             list.nData2 = 30;
             list.nData3 = 100;
             game::AllianceGiftInfoVo& gift = list.stInfo.emplace_back();
             gift.idGift = 5;
             gift.sType = 1;
             gift.nGiftData1 = 1;
             gift.nExpiredTime = 86400;
             gift.nAwardType1 = 1;
             gift.nAwardType1Data1 = 700027;
             gift.nAwardType1Data2 = 2;
             gift.nAwardGiftExp = 10;
             return replyOf(1, 0, list);
         }},
        // One comment of three bytes; the comment answer opens with its result.
        {P::ALLIANCE_QUERY_COMMENT,
         "AllianceQueryCommentReceive",
         WireBytes()
             .u16(0)
             .u16(3)
             .u64(7, 0)
             .u16(2)
             .u16(1)
             .u64(70001, 0)
             .u64(7, 0)
             .u32(1000)
             .text("", 8)
             .text("Ann", 32)
             .text("", 32)
             .raw("abc"),
         {},
         [] {
             game::AllianceQueryCommentReceiveVo comment;
             comment.sCount = 3;
             comment.i64Data = game::UInt64(7, 0);
             comment.nLookface = 2;
             comment.sAllianceIcon = 1;
             comment.i64CommentorID = game::UInt64(70001, 0);
             comment.i64AllianceID = game::UInt64(7, 0);
             comment.nTime = 1000;
             comment.szName = "Ann";
             comment.szComment = "abc";
             return join(WireBytes().u16(0), game::FieldsWrite::bytesOf(comment));
         }},
        // A comment written on the board of alliance 7: the reply opens with the target.
        {P::ALLIANCE_SEND_COMMENT,
         "AllianceSendCommentReceive",
         WireBytes().u64(7, 0).u16(1).u16(0).u16(0).u16(3).raw("abc"),
         {},
         [] {
             game::AllianceSendCommentReceiveVo echo;
             echo.i64Data = game::UInt64(7, 0);
             echo.sAction = 1;
             echo.sCount = 3;
             echo.szComment = "abc";
             return game::FieldsWrite::bytesOf(echo);
         }},
        // The list reply opens with a number.
        {P::ALLIANCE_LIST, "AllianceListReceive", WireBytes().u32(10).u16(0)},
        // The last frame of a list of one alliance; the frame opens with its flag.
        {P::ALLIANCE_LIST_RESPOND, "AllianceListRespondReceive",
         join(WireBytes().u16(1).u16(1).u32(1), listEntry(41, "Wolves"))},
        // The settings query's answer, with an announcement of three bytes.
        {P::ALLIANCE_CREATE,
         "AllianceCreateInfoReceive",
         join(header(8), WireBytes()
                             .u32(1)
                             .u32(2)
                             .u16(3)
                             .u16(3)
                             .text("TAG", 8)
                             .text("Name", 32)
                             .text("Head", 64)
                             .raw("abc")),
         {},
         [] {
             game::AllianceCreateReceiveVo settings;
             settings.nData1 = 1;
             settings.nData2 = 2;
             settings.sIcon = 3;
             settings.sLen = 3;
             settings.szInitials = "TAG";
             settings.szName = "Name";
             settings.szHeadline = "Head";
             settings.szAnnounce1 = "abc";
             return replyOf(8, 0, settings);
         }},
        // An accepted application to alliance 7.
        {P::ALLIANCE_MEMBER_INFO,
         "AllianceMemberInfoReceive",
         join(header(1), WireBytes().u32(7).u32(0).u32(0).u32(0).u32(0)),
         {},
         [] {
             game::AllianceMemberReceiveVo answer;
             answer.idData1 = 7;
             return replyOf(1, 0, answer);
         }},
        // The main page opens with its result.
        {P::ALLIANCE_MAIN,
         "AllianceMainReceive",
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
             .text("Wolves", 32),
         {},
         [] {
             game::AllianceMainReceiveVo page;
             page.sMemberCount = 12;
             page.sGiftLev = 3;
             page.sRank = 5;
             page.nTotalHonor = 900;
             page.i64TotalFC = game::UInt64(5000, 0);
             page.szLeaderName = "Ann";
             page.szHeadline = "Hold";
             page.szAllianceName = "Wolves";
             return join(WireBytes().u16(0), game::FieldsWrite::bytesOf(page));
         }},
        // One member, the whole list; it opens with its result.
        {P::ALLIANCE_MEMBER_LIST,
         "AllianceMemberListReceive",
         WireBytes().u16(0).u16(1).u32(7).u32(70001).u32(5).u64(300, 0).text("Ann", 32),
         {},
         [] {
             game::AllianceMemberListReceiveVo members;
             members.sCount = 1;
             members.idData = 7;
             members.stMember = {{70001, 5, game::UInt64(300, 0), "Ann"}};
             return join(WireBytes().u16(0), game::FieldsWrite::bytesOf(members));
         }},
        // One application to the own alliance, counted in 32 bits.
        {P::ALLIANCE_REQUEST_LIST,
         "AllianceRequestListReceive",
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
                             .text("", 32)),
         {},
         [] {
             game::AllianceRequestListReceiveVo requests;
             requests.stInfo = {{70002, 4, 1, 0, game::UInt64(100, 0), game::UInt64(2, 0), "Bob", "Hi", ""}};
             return replyOf(1, 0, requests);
         }},
        // One sign-up of the wish list.
        {P::ALLIANCE_ITEM_SIGN,
         "AllianceItemSignReceive",
         join(header(1), WireBytes().u32(1).u32(700027).u32(0).u32(0).u32(5).u32(1).u32(0).text("Ann", 32)),
         {},
         [] {
             game::AllianceItemSignReceiveVo signs;
             signs.stInfo = {{700027, 0, 0, 5, 1, 0, "Ann"}};
             return replyOf(1, 0, signs);
         }},
        // A profile, opening with its result, with an announcement of three bytes.
        {P::ALLIANCE_PROFILE,
         "AllianceProfileReceive",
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
             .raw("abc"),
         {},
         [] {
             game::AllianceProfileReceiveVo profile;
             profile.sIcon = 2;
             profile.sGiftLev = 3;
             profile.sMemberCount = 12;
             profile.sLanguage = 1;
             profile.sCount = 3;
             profile.idAlliance = 7;
             profile.i64TotalFC = game::UInt64(5000, 0);
             profile.i64TotalPower = game::UInt64(6000, 0);
             profile.i64TotalKillNumbers = game::UInt64(40, 0);
             profile.idLeader = 70001;
             profile.szLeaderName = "Ann";
             profile.szInitials = "TAG";
             profile.szAllianceName = "Wolves";
             profile.szHeadline = "Hold";
             profile.announceContent = "abc";
             return join(WireBytes().u16(0), game::FieldsWrite::bytesOf(profile));
         }},
        {P::STATISTICS_DATA, "StatisticsInfoReceive",
         join(header(2), WireBytes().u64(7, 0).u32(1).u32(6).u64(12345, 0))},
        // Two lines behind the id, each value's halves told apart.
        {P::STATISTICS_DATA,
         "StatisticsInfoReceive",
         join(header(3), WireBytes().u64(7, 8).u32(2).u32(6).u64(12345, 9).u32(10).u64(11, 0)),
         {},
         [] {
             game::StatisticsInfoReceiveVo vo;
             vo.iData = game::UInt64(7, 8);
             vo.stInfo = {{6, game::UInt64(12345, 9)}, {10, game::UInt64(11, 0)}};
             return replyOf(3, 0, vo);
         }},
        {P::ALLIANCE_LIST,
         "AllianceListReceive",
         WireBytes().u32(10).u16(0),
         {},
         [] {
             game::AllianceListReceiveVo vo;
             vo.nData = 10;
             return game::FieldsWrite::bytesOf(vo);
         }},
        // The last frame of a list of one alliance, its numbers told apart.
        {P::ALLIANCE_LIST_RESPOND,
         "AllianceListRespondReceive",
         join(WireBytes().u16(1).u16(1).u32(2), WireBytes()
                                                    .u32(41)
                                                    .u16(12)
                                                    .u16(2)
                                                    .u16(4)
                                                    .u16(1)
                                                    .u64(300, 5)
                                                    .u64(9000, 6)
                                                    .u16(7)
                                                    .u16(3)
                                                    .text("WLF", 8)
                                                    .text("Wolves", 32)
                                                    .text("Ann", 32)
                                                    .text("Hold", 32)),
         {},
         [] {
             game::AllianceListRespondReceiveVo vo;
             vo.sFlag = 1;
             vo.sCount = 1;
             vo.nTotalCount = 2;
             vo.stInfo.push_back({41, 12, 2, 4, 1, game::UInt64(300, 5), game::UInt64(9000, 6), 7, 3,
                                  LIST_TAG, LIST_NAME, LIST_LEADER, LIST_HEADLINE});
             return game::FieldsWrite::bytesOf(vo);
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The name alone, behind a zero result and count; 36 bytes.
        {P::ALLIANCE_SEARCH_INFO, "AllianceSearchSend", typeid(game::AllianceSearchSend),
         make<game::AllianceSearchSendVo>([](auto& vo) { vo.szName = "Wolves"; }),
         WireBytes().u16(0).u16(0).text("Wolves", 32)},
        // The announcement "abc": its AMF 3 size 5 before the three fixed texts, its text after them.
        {P::ALLIANCE_CREATE, "AllianceCreateInfoSend", typeid(game::AllianceCreateInfoSend),
         make<game::AllianceCreateSendVo>([](auto& vo) {
             vo.sAction = 4;
             vo.sLen = 3;
             vo.szAnnounce1 = "abc";
         }),
         WireBytes().u16(4).u16(0).u32(0).u32(0).u16(0).u16(5).zeros(104).text("abc", 5)},
        // Opening gift 5: four numbers and an empty list.
        {P::ALLIANCE_GIFT, "AllianceGiftSend", typeid(game::AllianceGiftSend),
         make<game::AllianceGiftSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData = 5;
         }),
         WireBytes().u16(2).u16(0).u32(0).u32(0).u32(0).u32(5).u32(0)},
        // The board of alliance 7: its id in the first half of the third field, each text "0"; 108 bytes.
        {P::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentSend", typeid(game::AllianceQueryCommentSend),
         make<game::AllianceQueryCommentSendVo>([](auto& vo) { vo.i64Data = game::UInt64(7, 0); }),
         WireBytes().u16(0).u16(0).u64(7, 0).zeros(24).text("0", 8).text("0", 32).text("0", 32)},
        // Ten bytes of comment on the board of alliance 7 are sent with the length 12 and two zero bytes
        // behind the text; the character count and `sData` stay off the wire.
        {P::ALLIANCE_SEND_COMMENT, "AllianceSendCommentSend", typeid(game::AllianceSendCommentSend),
         make<game::AllianceSendCommentSendVo>([](auto& vo) {
             vo.i64Data = game::UInt64(7, 0);
             vo.sAction = 1;
             vo.sData = 4;
             vo.sCount = 10;
             vo.szComment = "0123456789";
         }),
         WireBytes().u64(7, 0).u16(1).u16(0).u16(0).u16(12).text("0123456789", 12)},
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
