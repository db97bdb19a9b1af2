/*
 * Ties the alliance feature's protocol numbers to the types that write requests and read replies.
 * One function makes the bindings in two runs, writers first and then readers, both keyed by the
 * same Protocol constants. Except for one number that is only read, each number has a pair here,
 * so a new request with a reply needs a line in both runs.
 */
#include "game/module/alliance/net/AllianceMessages.h"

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
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerAllianceMessages(MessageRegistry& registry) {
    // Writers. The constant here must be the one the request record passes to its base
    // constructor: AllianceMemberListSendVo, for instance, is built with ALLIANCE_MEMBER_LIST and
    // is written by the type bound to that number below. If the two differ, the record carries a
    // number that belongs to another writer.
    registry.writer<StatisticsInfoSend>(Protocol::STATISTICS_DATA);
    registry.writer<AllianceSearchSend>(Protocol::ALLIANCE_SEARCH_INFO);
    registry.writer<AllianceCreateInfoSend>(Protocol::ALLIANCE_CREATE);
    registry.writer<AllianceMemberInfoSend>(Protocol::ALLIANCE_MEMBER_INFO);
    registry.writer<AllianceHelpSend>(Protocol::ALLIANCE_HELP);
    registry.writer<AllianceGiftSend>(Protocol::ALLIANCE_GIFT);
    registry.writer<AllianceQueryCommentSend>(Protocol::ALLIANCE_QUERY_COMMENT);
    registry.writer<AllianceSendCommentSend>(Protocol::ALLIANCE_SEND_COMMENT);
    registry.writer<AllianceListSend>(Protocol::ALLIANCE_LIST);
    registry.writer<AllianceMainSend>(Protocol::ALLIANCE_MAIN);
    registry.writer<AllianceMemberListSend>(Protocol::ALLIANCE_MEMBER_LIST);
    registry.writer<AllianceRequestListSend>(Protocol::ALLIANCE_REQUEST_LIST);
    registry.writer<AllianceItemSignSend>(Protocol::ALLIANCE_ITEM_SIGN);
    registry.writer<AllianceProfileSend>(Protocol::ALLIANCE_PROFILE);
    // Readers, in the same order as the writers. A reader also names its own constant when it
    // reports a refused result, as AllianceProfileReceive does with ALLIANCE_PROFILE, so changing
    // a number here means changing it there as well.
    registry.reader<StatisticsInfoReceive>(Protocol::STATISTICS_DATA);
    registry.reader<AllianceSearchReceive>(Protocol::ALLIANCE_SEARCH_INFO);
    registry.reader<AllianceCreateInfoReceive>(Protocol::ALLIANCE_CREATE);
    registry.reader<AllianceMemberInfoReceive>(Protocol::ALLIANCE_MEMBER_INFO);
    registry.reader<AllianceHelpReceive>(Protocol::ALLIANCE_HELP);
    registry.reader<AllianceGiftReceive>(Protocol::ALLIANCE_GIFT);
    registry.reader<AllianceQueryCommentReceive>(Protocol::ALLIANCE_QUERY_COMMENT);
    registry.reader<AllianceSendCommentReceive>(Protocol::ALLIANCE_SEND_COMMENT);
    registry.reader<AllianceListReceive>(Protocol::ALLIANCE_LIST);
    // The one number bound without a writer: this function sets up nothing to send under it.
    registry.reader<AllianceListRespondReceive>(Protocol::ALLIANCE_LIST_RESPOND);
    registry.reader<AllianceMainReceive>(Protocol::ALLIANCE_MAIN);
    registry.reader<AllianceMemberListReceive>(Protocol::ALLIANCE_MEMBER_LIST);
    registry.reader<AllianceRequestListReceive>(Protocol::ALLIANCE_REQUEST_LIST);
    registry.reader<AllianceItemSignReceive>(Protocol::ALLIANCE_ITEM_SIGN);
    registry.reader<AllianceProfileReceive>(Protocol::ALLIANCE_PROFILE);
}

}  // namespace game
