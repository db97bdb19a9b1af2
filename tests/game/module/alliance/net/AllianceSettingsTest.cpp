// The alliance's settings (5100), main page (5109) and profile (5113):
// what the senders write, and what each reply changes and tells.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/interfaces/IDataDispose.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/net/AllianceReplyFixture.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace alliancetest {
namespace {

using game::AllianceCreateNetLogic;
using game::AllianceNetLogic;
using P = game::Protocol;

// A 5100 request body: the numbers, the announcement's AMF 3 size, the
// three fixed texts and the announcement zero-filled to that size.
Bytes settings(uint32_t action, uint32_t size, const std::string& announce = "", uint32_t icon = 0,
               int32_t data1 = 0, const std::string& initials = "", const std::string& name = "",
               const std::string& headline = "", int32_t data2 = 0) {
    // The arguments are not in wire order: data2 comes last in the call but is written right after
    // data1. The numbers take 16 bytes and the three fixed texts 8 + 32 + 64 = 104, so the
    // announcement starts at byte 120. The size is passed in rather than taken from the text,
    // because it counts AMF 3 bytes: "abc" goes with size 5, and its three letters are followed by
    // two zero bytes.
    return WireBytes()
        .u16(action)
        .u16(0)
        .u32(static_cast<uint32_t>(data1))
        .u32(static_cast<uint32_t>(data2))
        .u16(icon)
        .u16(size)
        .text(initials, 8)
        .text(name, 32)
        .text(headline, 64)
        .text(announce, size);
}

class AllianceSettingsTest : public AllianceReplyTest {};

TEST_F(AllianceSettingsTest, EverySettingsSenderWritesItsFieldsAndTheAnnouncementsAmfSize) {
    // Creating copies all eight settings, each as it is.
    game::AllianceCreateInfoVo chosen;
    // The two numbers differ, 1 and 3, so a sender that swapped them would fail the comparison.
    // The length of 2 set below must not reach the wire: the expected frame carries size 4, which
    // is the marker, one length byte and the two letters of "Up".
    chosen.nData1 = 1;
    chosen.nData2 = 3;
    chosen.szInitials = "WLF";
    chosen.szName = "Wolves";
    chosen.szHeadline = "Howl";
    chosen.sIcon = 4;
    chosen.sLen = 2;
    chosen.szAnnounce1 = "Up";
    AllianceCreateNetLogic::createAlliance(chosen);
    AllianceCreateNetLogic::setIconAlliance(12);
    AllianceCreateNetLogic::setHeadlineAlliance("Hold");
    AllianceCreateNetLogic::setAnnounceAlliance("abc");
    // Recruiting and language share the first data number on the wire, so the action alone, 5 or
    // 6, tells the peer which setting is meant.
    AllianceCreateNetLogic::setRecruitAlliance(1);
    AllianceCreateNetLogic::setLangeageAlliance(2);
    AllianceCreateNetLogic::dismissAlliance();
    // This and the manager query below come from different logic classes but must produce the same
    // action 8 body, hence the two equal rows in the expected list.
    AllianceCreateNetLogic::queryState();
    AllianceNetLogic::requstManagerDate();
    AllianceCreateNetLogic::setAllianceInitName("NEW", "Bears");
    AllianceCreateNetLogic::setSalutatory("Hi");
    AllianceCreateNetLogic::querySalutatory();
    // The rows stand in the order of the calls above. Senders that carry no announcement still
    // write size 2, an empty string's marker and length byte, except the two action 8 queries,
    // whose size is 1.
    expectFrames({
        {P::ALLIANCE_CREATE, settings(1, 4, "Up", 4, 1, "WLF", "Wolves", "Howl", 3)},
        {P::ALLIANCE_CREATE, settings(2, 2, "", 12)},
        {P::ALLIANCE_CREATE, settings(3, 2, "", 0, 0, "", "", "Hold")},
        // "abc": marker, one length byte and three letters; the record's character count stays home.
        {P::ALLIANCE_CREATE, settings(4, 5, "abc")},
        {P::ALLIANCE_CREATE, settings(5, 2, "", 0, 1)},
        {P::ALLIANCE_CREATE, settings(6, 2, "", 0, 2)},
        {P::ALLIANCE_CREATE, settings(7, 2)},
        // The queries: the absent text is the null marker alone.
        {P::ALLIANCE_CREATE, settings(8, 1)},
        {P::ALLIANCE_CREATE, settings(8, 1)},
        {P::ALLIANCE_CREATE, settings(10, 2, "", 0, 0, "NEW", "Bears")},
        {P::ALLIANCE_CREATE, settings(11, 4, "Hi")},
        {P::ALLIANCE_CREATE, settings(12, 2)},
    });
}

// AMF 3 shifts a string's length left by one and sets the low bit, then stores seven bits to a
// byte. 63 becomes 127 and fits one byte, while 64 becomes 129 and needs two. 8191 becomes 16383,
// the last value that fits two, and 8192 needs a third. With the marker byte added, 64 letters
// give 64 + 2 + 1 = 67.
TEST_F(AllianceSettingsTest, TheAnnouncementsLengthFieldIsItsAmfSizeAtBothPrefixBounds) {
    // Below 64 bytes the AMF 3 length takes one byte, below 8192 two, beyond three.
    const std::pair<size_t, uint32_t> cases[] = {{63, 65}, {64, 67}, {500, 503}, {8191, 8194}, {8192, 8196}};
    std::vector<Expected> expected;
    for (auto [bytes, size] : cases) {
        const std::string text(bytes, 'a');
        AllianceCreateNetLogic::setAnnounceAlliance(text);
        // The body holds the raw letters and then zeros up to the AMF size, so for 8192 letters
        // the last four of its 8196 announcement bytes are zero.
        expected.push_back({P::ALLIANCE_CREATE, settings(4, size, text)});
    }
    expectFrames(expected);
}

// One settings reply.
Bytes settingsReply(uint32_t action, uint32_t result = 0, const std::string& announce = "Read me",
                    uint32_t icon = 12) {
    // A refusal is the header alone. No settings record follows it, so the other arguments have no
    // effect when the result is not 0.
    if (result != 0) return nettest::header(action, result);
    // This local hides the settings() request builder for the rest of the function.
    game::AllianceCreateReceiveVo settings;
    settings.nData1 = 1;
    settings.nData2 = 2;
    settings.sIcon = icon;
    // In a reply the length field is the plain byte count of the text, 7 for "Read me". In a
    // request the same field holds the AMF 3 size, which would be 9.
    settings.sLen = static_cast<uint32_t>(announce.size());
    settings.szInitials = "WLF";
    settings.szName = "Wolves";
    settings.szHeadline = "Hold";
    settings.szAnnounce1 = announce;
    return nettest::replyOf(action, 0, settings);
}

// Every case gets the same record with only the action changed, so any difference in what is kept,
// closed or told must come from the handling of that action.
TEST_F(AllianceSettingsTest, EachSettingsReplyKeepsClosesAndTellsByItsAction) {
    const std::string management = engine::Mediator::classNameOf<game::AllianceSubManageMediator>();
    struct Case {
        uint32_t action;
        // Each entry is the interface told, with what it was given in brackets: the action for
        // IAllianceCreate, the text and "set" or "query" for IChangeWelcome. An empty list means
        // that no view may be told.
        Calls notified;
        Calls toasts;
        bool kept;              // the settings copy is kept
        bool closesManagement;  // the management panel closes
        // True where the seeded member 200 must be gone after the reply, which holds for actions 1
        // and 7.
        bool clearsMembers;
    };
    // The columns do not follow from one another. Action 4 shows the toast and closes the panel
    // but tells no view, while action 11 shows the toast and leaves the panel open. Actions 11 and
    // 12 carry the welcome text in the announcement field, so they must not leave a settings copy
    // behind.
    const Case cases[] = {
        {1, {"IAllianceCreate(1)"}, {}, true, false, true},
        {2, {"IAllianceCreate(2)"}, {"Changed"}, true, true, false},
        {3, {"IAllianceCreate(3)"}, {}, true, false, false},
        {4, {}, {"Changed"}, true, true, false},
        {5, {"IAllianceCreate(5)"}, {}, true, false, false},
        {6, {"IAllianceCreate(6)"}, {}, true, false, false},
        {7, {"IAllianceCreate(7)"}, {}, true, false, true},
        {8, {"IAllianceCreate(8)"}, {}, true, false, false},
        {9, {"IAllianceCreate(9)"}, {}, true, false, false},
        {10, {"IAllianceCreate(10)"}, {"Changed"}, true, true, false},
        {11, {"IChangeWelcome(Read me,set)"}, {"Changed"}, false, false, false},
        // Reading the welcome changes nothing: no "changed" toast.
        {12, {"IChangeWelcome(Read me,query)"}, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The stores outlive a single case. Without these resets the copy kept by action 10 would
        // still be there for action 11, which must end with none.
        game::AllianceCreateInfoData::resetForTests();
        game::AllianceData::resetForTests();
        // The reply carries icon 12 in every case, so starting from 0 shows whether this action
        // wrote it to the player.
        game::CityData::player->allianceIcon = 0;
        // A member must be present before the reply, or an emptied list could not be told from one
        // that was never filled.
        auto member = std::make_shared<game::AllianceMemberListVo>();
        member->idUser = 200;
        member->nRank = 1;
        game::AllianceMemberListData::getInstance().update(member);
        // The list of closed panels is compared whole below, so a name left by action 2 would make
        // action 3 fail.
        closed.clear();

        reply(P::ALLIANCE_CREATE, settingsReply(c.action));

        EXPECT_EQ(notes->take(), c.notified);
        EXPECT_EQ(toasts(), c.toasts);
        const auto& copy = game::AllianceCreateInfoData::getInstance().createVo();
        // Asserted because the outcome decides whether there is a copy to read. Where none is
        // expected the field checks below are skipped.
        ASSERT_EQ(copy != nullptr, c.kept);
        if (copy) {
            EXPECT_EQ(copy->szName, "Wolves");
            EXPECT_EQ(copy->sLen, 7u);
            EXPECT_EQ(copy->szAnnounce1, "Read me");
            EXPECT_EQ(copy->nData1, 1);
            EXPECT_EQ(copy->nData2, 2);
        }
        EXPECT_EQ(closed, c.closesManagement ? Calls{management} : Calls{});
        // The announcement goes to the alliance's own record for action 4 alone, although the
        // other replies carry the same text.
        EXPECT_EQ(game::AllianceData::getInstance().szAnnounce1, c.action == 4 ? "Read me" : "");
        EXPECT_EQ(game::CityData::player->allianceIcon, c.action == 2 ? 12u : 0u);
        EXPECT_EQ(game::AllianceMemberListData::getInstance().getOne(200) == nullptr, c.clearsMembers);
        EXPECT_EQ(dialog(), "");
    }
    // Only the rename asked for the main page.
    expectFrames({{P::ALLIANCE_MAIN, WireBytes().zeros(160)}});
}

// The member is seeded once, outside the loop, and has to survive all four refusals. The actions
// are ones with visible effects on success: 1 empties the member list, 4 stores the announcement,
// 10 asks for the main page and 11 tells the welcome views.
TEST_F(AllianceSettingsTest, ARefusedSettingsReplyShowsItsErrorAndChangesNothing) {
    auto member = std::make_shared<game::AllianceMemberListVo>();
    member->idUser = 200;
    member->nRank = 1;
    game::AllianceMemberListData::getInstance().update(member);
    for (uint32_t action : {1u, 4u, 10u, 11u}) {
        SCOPED_TRACE(action);
        reply(P::ALLIANCE_CREATE, settingsReply(action, 6));
        // The comma, the colon and the closing bracket in this text are full-width characters,
        // while the opening bracket is ASCII. Retyping them in one style breaks the match.
        EXPECT_EQ(dialog(), "Error (5100，result：6）");
        EXPECT_EQ(notes->take(), Calls{});
        EXPECT_EQ(toasts(), Calls{});
        EXPECT_EQ(closed, Calls{});
        EXPECT_EQ(game::AllianceCreateInfoData::getInstance().createVo(), nullptr);
        EXPECT_NE(game::AllianceMemberListData::getInstance().getOne(200), nullptr);
    }
    // Nothing may go out, not even the main page request that a successful rename sends.
    EXPECT_TRUE(sentProtocols().empty());
}

TEST_F(AllianceSettingsTest, LogoutForgetsTheAnnouncementAndTheSettings) {
    // Action 4 fills both stores that logout must empty: the announcement in the alliance record
    // and the settings copy.
    reply(P::ALLIANCE_CREATE, settingsReply(4));
    EXPECT_EQ(game::AllianceData::getInstance().szAnnounce1, "Read me");
    // Logout is played by calling dataDispose through the interface manager, so a store that did
    // not answer that call would keep its text and fail below.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_EQ(game::AllianceData::getInstance().szAnnounce1, "");
    EXPECT_EQ(game::AllianceCreateInfoData::getInstance().createVo(), nullptr);
}

// The 104 zeros are the three fixed texts, and the count before them is 6 for "ab", a zero and
// "cde". The text is cut at the zero, while the length field keeps the 6 that was sent.
TEST_F(AllianceSettingsTest, TheReplysByteCountDecidesTheAnnouncementWhichEndsAtItsFirstZero) {
    reply(P::ALLIANCE_CREATE,
          WireBytes().u16(8).u16(0).u32(0).u32(0).u16(1).u16(6).zeros(104).raw("ab").zeros(1).raw("cde"));
    EXPECT_EQ(notes->settings.szAnnounce1, "ab");
    EXPECT_EQ(notes->settings.sLen, 6u);
}

// A main page reply behind result 0.
Bytes mainPage(uint32_t giftLevel, uint32_t rank = 4) {
    game::AllianceMainReceiveVo page;
    page.sMemberCount = 23;
    page.sGiftLev = giftLevel;
    page.sRank = rank;
    // Above 2147483647 on purpose: the player record holds honor as a signed 32-bit number and
    // shows -294967296, while the record handed to the views keeps 4000000000.
    page.nTotalHonor = 4000000000u;
    // Both arguments are nonzero, so a power that lost either part on the way to the player record
    // would not compare equal.
    page.i64TotalFC = game::UInt64(5, 1);
    page.i64CityFC = game::UInt64(9, 0);
    page.sCityPosX = 10;
    page.sCityPosY = 20;
    page.szLeaderName = "Ann";
    // A headline of "0" must reach the views unchanged, unlike the profile's announcement, where
    // "0" is read as no text.
    page.szHeadline = "0";
    page.szAllianceName = "Wolves";
    // The result word comes straight before the record. There is no action field as in the
    // settings replies.
    return nettest::join(WireBytes().u16(0), game::FieldsWrite::bytesOf(page));
}

TEST_F(AllianceSettingsTest, TheMainPageWritesThePlayerRecordAndTellsTheHelpViewsFirst) {
    AllianceNetLogic::allianceMainList();
    expectFrames({{P::ALLIANCE_MAIN, WireBytes().zeros(160)}});

    reply(P::ALLIANCE_MAIN, mainPage(3));
    // The order of the two names is part of the check: the help views have to be told before the
    // main page.
    EXPECT_EQ(notes->take(), (Calls{"IAllianceHelp(1)", "IAllianceMain"}));
    const auto& player = *game::CityData::player;
    EXPECT_EQ(player.sRank, 4);
    EXPECT_EQ(player.allianceTotalHonor, static_cast<int32_t>(4000000000u));
    EXPECT_EQ(notes->main.nTotalHonor, 4000000000u);
    EXPECT_EQ(player.allianceName, "Wolves");
    EXPECT_EQ(player.allianceLeaderName, "Ann");
    EXPECT_EQ(player.alliancePower, game::UInt64(5, 1));
    EXPECT_EQ(player.allianceMember, 23u);
    EXPECT_EQ(player.allianceGiftLevel, 3u);
    EXPECT_EQ(player.allianceMemberLimit, 70u);
    EXPECT_EQ(notes->main.szHeadline, "0");
    EXPECT_EQ(notes->main.i64CityFC, game::UInt64(9, 0));
    EXPECT_EQ(notes->main.sCityPosY, 20u);
}

// The limit is 40 + 10 × level, cut at 100. Level 3 gives 70 and level 6 reaches exactly 100,
// while level 9 would give 130 and is held back. Level 0 gives 40, below the fifty of level 1, and
// 65535 is the largest level a 16-bit field can carry.
TEST_F(AllianceSettingsTest, TheMemberLimitGrowsTenAGiftLevelFromFiftyUpToAHundred) {
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 40},  {1, 50},  {3, 70},
                                                   {6, 100}, {9, 100}, {65535, 100}};
    for (auto [level, limit] : cases) {
        reply(P::ALLIANCE_MAIN, mainPage(level));
        EXPECT_EQ(game::CityData::player->allianceMemberLimit, limit) << level;
    }
}

TEST_F(AllianceSettingsTest, ARefusedMainPageShowsItsErrorAndLeavesThePlayerRecord) {
    // The rank starts at 2, neither zero nor the 4 a good page would bring, so both a cleared and
    // an overwritten record would show.
    game::CityData::player->sRank = 2;
    reply(P::ALLIANCE_MAIN, WireBytes().u16(4));
    EXPECT_EQ(dialog(), "Error (5109，result：4）");
    EXPECT_EQ(game::CityData::player->sRank, 2);
    EXPECT_EQ(notes->take(), Calls{});
}

Bytes profile(uint32_t result, const std::string& announce) {
    // A refused profile is the result word alone, with no record behind it.
    if (result != 0) return WireBytes().u16(result);
    game::AllianceProfileReceiveVo vo;
    vo.sIcon = 2;
    vo.sGiftLev = 3;
    vo.sMemberCount = 12;
    vo.sLanguage = 1;
    // The count must match the announcement's bytes, since the text has no fixed width. An empty
    // announcement gives 0.
    vo.sCount = static_cast<uint32_t>(announce.size());
    vo.idAlliance = 7;
    vo.nData1 = 8;
    vo.nData2 = 9;
    vo.i64TotalFC = game::UInt64(5000, 0);
    vo.i64TotalPower = game::UInt64(6000, 0);
    vo.i64TotalKillNumbers = game::UInt64(40, 0);
    vo.idLeader = 70001;
    vo.szLeaderName = "Ann";
    vo.szInitials = "WLF";
    vo.szAllianceName = "Wolves";
    vo.szHeadline = "Hold";
    vo.announceContent = announce;
    return nettest::join(WireBytes().u16(0), game::FieldsWrite::bytesOf(vo));
}

TEST_F(AllianceSettingsTest, TheProfileReachesTheProfilePageAloneAndReadsZeroAsNoAnnouncement) {
    AllianceNetLogic::queryAllianceProfileInfo(7);
    // The query is 188 bytes long, all zero but for the alliance id at byte 12.
    expectFrames({{P::ALLIANCE_PROFILE, WireBytes().zeros(12).u32(7).zeros(172)}});

    // "0" and an empty text must both end as an empty announcement. The empty one comes last, so
    // the field checks after the loop also show that a profile without an announcement still
    // delivers the rest.
    const std::pair<std::string, std::string> announcements[] = {{"Welcome", "Welcome"}, {"0", ""}, {"", ""}};
    for (const auto& [sent, shown] : announcements) {
        reply(P::ALLIANCE_PROFILE, profile(0, sent));
        EXPECT_EQ(notes->take(), Calls{"IAllianceProfile"});
        EXPECT_EQ(notes->profile.announceContent, shown);
    }
    EXPECT_EQ(notes->profile.idAlliance, 7u);
    EXPECT_EQ(notes->profile.nData2, 9u);
    EXPECT_EQ(notes->profile.i64TotalKillNumbers, game::UInt64(40, 0));
    EXPECT_EQ(notes->profile.idLeader, 70001u);
    EXPECT_EQ(notes->profile.szInitials, "WLF");
    EXPECT_EQ(notes->profile.szHeadline, "Hold");

    reply(P::ALLIANCE_PROFILE, profile(5, ""));
    EXPECT_EQ(dialog(), "Error (5113，result：5）");
    EXPECT_EQ(notes->take(), Calls{});
}

}  // namespace
}  // namespace alliancetest
