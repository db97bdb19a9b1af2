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
        headerRow(P::ALLIANCE_CREATE, "AllianceCreateInfoReceive"),
        headerRow(P::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoReceive"),
        headerRow(P::ALLIANCE_HELP, "AllianceHelpReceive"),
        headerRow(P::ALLIANCE_GIFT, "AllianceGiftReceive"),
        headerRow(P::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentReceive"),
        headerRow(P::ALLIANCE_SEND_COMMENT, "AllianceSendCommentReceive"),
        headerRow(P::ALLIANCE_LIST, "AllianceListReceive"),
        headerRow(P::ALLIANCE_LIST_RESPOND, "AllianceListRespondReceive"),
        headerRow(P::ALLIANCE_MAIN, "AllianceMainReceive"),
        headerRow(P::ALLIANCE_MEMBER_LIST, "AllianceMemberListReceive"),
        headerRow(P::ALLIANCE_REQUEST_LIST, "AllianceRequestListReceive"),
        headerRow(P::ALLIANCE_ITEM_SIGN, "AllianceItemSignReceive"),
        headerRow(P::ALLIANCE_PROFILE, "AllianceProfileReceive"),
        {P::STATISTICS_DATA, "StatisticsInfoReceive",
         join(header(2), WireBytes().u64(7, 0).u32(1).u32(6).u64(12345, 0))},
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::AllianceSearchSendVo, game::AllianceSearchSend>(P::ALLIANCE_SEARCH_INFO,
                                                                        "AllianceSearchSend"),
        actionRow<game::AllianceCreateSendVo, game::AllianceCreateInfoSend>(P::ALLIANCE_CREATE,
                                                                            "AllianceCreateInfoSend"),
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
        actionRow<game::AllianceMainSendVo, game::AllianceMainSend>(P::ALLIANCE_MAIN, "AllianceMainSend"),
        actionRow<game::AllianceMemberListSendVo, game::AllianceMemberListSend>(P::ALLIANCE_MEMBER_LIST,
                                                                                "AllianceMemberListSend"),
        actionRow<game::AllianceRequestListSendVo, game::AllianceRequestListSend>(P::ALLIANCE_REQUEST_LIST,
                                                                                  "AllianceRequestListSend"),
        actionRow<game::AllianceProfileSendVo, game::AllianceProfileSend>(P::ALLIANCE_PROFILE,
                                                                          "AllianceProfileSend"),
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
             vo.id = 70001;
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
