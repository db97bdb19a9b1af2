#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// The alliance's requests: the main page, profiles, membership operations,
// member and request lists, and the honour shop's wish list and records.
class AllianceNetLogic {
public:
    // Lets the features below the alliance invite, apply and follow an honor
    // purchase (`AllianceHooks`); at start-up.
    static void registerHooks();

    // 5100 action 8 with the texts absent: the own alliance's settings.
    static void requstManagerDate();
    // 5109 with an all-zero record: the own alliance's main information.
    static void allianceMainList();
    // 5113 for that alliance.
    static void queryAllianceProfileInfo(uint32_t allianceId);

    // 5101, one operation each, with the alliance, player or member it concerns.
    static void requestAlliance(uint32_t allianceId);
    static void quitAlliance();
    static void inviteAlliance(uint32_t playerId);
    static void inviteAcceptAlliance(uint32_t allianceId);
    static void inviteRefuseAlliance(uint32_t allianceId);
    static void acceptAlliance(uint32_t playerId);
    static void refuseAlliance(uint32_t playerId);
    static void promoteAlliance(uint32_t memberId, int32_t rank);
    static void demoteAlliance(uint32_t memberId, int32_t rank);
    static void fireAlliance(uint32_t memberId);
    static void abdicateAlliance(uint32_t memberId);
    // Signs up for, or withdraws from, a good of the honour shop.
    static void itemSignAlliance(uint32_t itemType, int32_t data1, int32_t data2, int32_t amount = 1);
    static void itemSignCancelAlliance(uint32_t itemType, int32_t data1, int32_t data2, int32_t amount = 1);
    static void allianceCancelRequest(uint32_t allianceId);
    static void allianceCancelInvite(uint32_t playerId);

    // 5110: the members of that alliance.
    static void queryAllianceMemberList(uint32_t allianceId);
    // 5111 action 1: the own alliance's applications and sent invitations.
    static void queryAllianceRequestList();
    // 5111 action 2: the player's own applications and received invitations.
    static void queryAllianceRequestListUser();

    // 5112 action 1, 2 or 3 after emptying the list it fills: the wish
    // list, the cost record, the bought record.
    static void requestGoodItemSignList();
    static void requestCostRecord();
    static void requestBoughtRecord();
    // Drops the stored wishes for the goods, then asks for its wish list
    // (5112 action 4 with one line of the goods and an empty signer name).
    static void requestSingleGoodItemSignList(uint32_t itemType, uint32_t data1, uint32_t data2,
                                              uint32_t packSize);

    // 5083 action 2: an alliance's statistics lines.
    static void getAllianceStatisticsData(uint32_t allianceId);

    // 5085: the alliances of that name.
    static void searchAllianceCheck(const std::string& name);

    // 5102 action 1 after emptying the help list: the whole list and the help points.
    static void queryAllianceHelpList();
    // 5102 action 3: help that request; action 5: help every open request.
    static void doAllianceHelpList(const UInt64& helpId);
    static void doAllianceAllHelp();

    // 5104: that alliance's comment board.
    static void queryAllianceComment(uint32_t allianceId);
    // 5105: a comment on that alliance's or player's board, or a player's comment deleted.
    static void sendAllianceComment(uint32_t allianceId, const std::string& text);
    static void sendUserComment(const UInt64& playerId, const std::string& text);
    static void delUserComment(const UInt64& commentId);
};

}  // namespace game
