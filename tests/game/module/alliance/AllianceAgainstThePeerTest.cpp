// The alliance's messages against the local test peer's alliance world: a
// player without alliance applies, creates, renames, looks up and dismisses one; a
// leader lists members and applications, accepts, promotes, expels, hands
// over the lead and signs up for a good of the honour shop; refusals change
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ErrorAlert.h"
#include "game/data/CityData.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceReplyFixture.h"
#include "game/net/session/EconomyLoopback.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceLists.h"

namespace {

using alliancetest::Calls;
using game::AllianceCreateNetLogic;
using game::AllianceNetLogic;
using testpeer::PeerAlliance;

// Drives the client's alliance calls over a loopback session and compares three things after each
// one: the notifications raised, the error dialog of a refusal, and the state on both sides. A
// test is a table of steps handed to run(), which plays them in order on one login. The peer's
// side is read from world, the client's side from singleton data stores and CityData. Steps build
// on what earlier ones left behind, so moving or dropping one changes what its successors should
// expect.
constexpr uint32_t OWN_ALLIANCE = 40;
constexpr uint32_t OPEN_ALLIANCE = 50;

// Owns the peer's alliance world, the list service built on it and the recorder of notifications.
// The loopback session and the peer itself come from the base class, so the members here must be
// built after its SetUp and gone before its TearDown.
class AllianceAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    // One row of a test's table, filled by position. A row that has a check but expects no refusal
    // therefore writes {} in the error's place; a row may stop early, and then has no error and a
    // check that does nothing.
    struct Step {
        const char* name;
        std::function<void()> act;
        // Compared whole, so an additional, missing or reordered notification fails the step. An
        // empty list means that the call must notify nobody.
        Calls expected;          // the notifications, in order
        std::string error = {};  // the error dialog of a refusal
        std::function<void()> check = [] {};
    };

    void SetUp() override {
        // The feature stores are singletons that outlive a test. They are emptied before the
        // session starts and again after it has ended, so neither the previous test nor the next
        // one shares data with this one.
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        engine::Pools::language =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse(alliancetest::kAllianceLanguage));
        // Needs the peer that the base SetUp has just made. The lists are built from both the peer
        // and this world, hence their place after it.
        world = std::make_unique<PeerAlliance>(*peer);
        lists = std::make_unique<testpeer::PeerAllianceLists>(*peer, *world);
        // The alliance the first test applies to; the player starts outside it.
        world->alliances = {{OPEN_ALLIANCE, true}};
        notes = std::make_unique<alliancetest::AllianceNotifications>();
    }
    // Takes things down in the reverse of the order they were built in: the recorder, then the
    // lists, then the world they were built from, and the session with its peer last.
    void TearDown() override {
        notes.reset();
        lists.reset();
        world.reset();
        game::ErrorAlert::resetForTests();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }
    // The player leads alliance 40 with two members and one applicant.
    void leadAnAlliance() {
        // Call this before the login, as the test does, so that the session starts with the player
        // already in alliance 40. The player is not among the members set below, yet the member
        // list later shows user 7 under rank 5.
        peer->options().account.cities.front().allianceId = OWN_ALLIANCE;
        world->rank = PeerAlliance::LEADER;
        world->members = {{201, 1, 500, "Ann"}, {202, 2, 700, "Bob"}};
        world->allianceRequests = {{203, 4, 1, 0, 300, 9, "Cid", "Let me in", ""}};
        // The client turns a wish into a key with the name before the last number: this one comes
        // back as 700027_0_0_Ann_5.
        world->wishes = {{700027, 0, 0, 5, "Ann"}};
    }
    // Plays the steps one after another. An EXPECT that fails does not stop the loop, so later
    // steps still run and may fail as a consequence; the trace names the step a failure belongs
    // to, and the first one reported is the one to look at.
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            // Throws away what the login or the previous step's check may have raised, so that the
            // comparison below sees this step's notifications alone.
            notes->take();
            step.act();
            // An error and notifications do not exclude each other: accepting applicant 203 a
            // second time shows result 3 and still raises IAllianceRequest(2).
            if (!step.error.empty()) {
                EXPECT_EQ(errorShown(), step.error);
            }
            // Waits for at least the expected number, and the exact comparison follows after
            // settle(). With nothing expected the condition holds at once (0 >= 0), so settle() is
            // what gives an unwanted notification time to show up.
            EXPECT_TRUE(pump([&] { return notes->calls.size() >= step.expected.size(); }));
            settle();
            EXPECT_EQ(notes->take(), step.expected);
            step.check();
        }
    }
    // Reading also empties the store, so a second call returns just the toasts raised since the
    // first. A step that does not call it leaves its toasts for the next step that does.
    static std::vector<std::string> takeToasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        game::HintView::resetForTests();
        return out;
    }
    static std::vector<uint32_t> ranked(uint32_t rank) {
        return game::AllianceMemberListData::getInstance().getRankData(rank);
    }

    std::unique_ptr<PeerAlliance> world;
    std::unique_ptr<testpeer::PeerAllianceLists> lists;
    std::unique_ptr<alliancetest::AllianceNotifications> notes;
};

TEST_F(AllianceAgainstThePeerTest, APlayerAppliesThenCreatesRenamesAndDismissesAnAlliance) {
    loginAndSettle();
    // Toasts from the login would otherwise be returned together with the first step's, which must
    // be "Applied" alone.
    game::HintView::resetForTests();
    run({
        {"an application to an open alliance",
         [] { AllianceNetLogic::requestAlliance(OPEN_ALLIANCE); },
         {"IAllianceMemberInfo(1)"},
         {},
         [&] {
             // The peer keeps this application, and the next step sends the same one again to get
             // refused.
             EXPECT_EQ(world->applications, std::set<uint32_t>{OPEN_ALLIANCE});
             EXPECT_EQ(takeToasts(), Calls{"Applied"});
         }},
        {"the same application again is refused",
         [] { AllianceNetLogic::requestAlliance(OPEN_ALLIANCE); },
         {},
         "Error (5101，result：3）"},
        {"a creation",
         [] {
             game::AllianceCreateInfoVo chosen;
             chosen.szInitials = "BRS";
             chosen.szName = "Bears";
             chosen.sIcon = 1;  // what the create tab sends when no icon was chosen
             AllianceCreateNetLogic::createAlliance(chosen);
         },
         {"IAllianceCreate(1)"},
         {},
         [&] {
             // From here to the dismissal the city carries the created alliance's id, which the
             // refused second creation and the profile query rely on.
             EXPECT_EQ(peer->options().account.cities.front().allianceId, PeerAlliance::CREATED_ALLIANCE);
             EXPECT_EQ(world->icon, 1u);
             EXPECT_EQ(game::AllianceCreateInfoData::getInstance().createVo()->szName, "Bears");
         }},
        {"a second creation is refused",
         [] { AllianceCreateNetLogic::createAlliance({}); },
         {},
         "Error (5100，result：2）"},
        {"a rename asks for the main page afresh",
         [] { AllianceCreateNetLogic::setAllianceInitName("GRZ", "Grizzlies"); },
         {"IAllianceCreate(10)", "IAllianceHelp(1)", "IAllianceMain"},
         {},
         [&] {
             // The first line looks at the peer, the next ones at the client's own player data,
             // which the main page asked for after the rename has refreshed.
             EXPECT_EQ(world->name, "Grizzlies");
             EXPECT_EQ(game::CityData::player->allianceName, "Grizzlies");
             EXPECT_EQ(game::CityData::player->allianceLeaderName, "Harrowgate");
             EXPECT_EQ(game::CityData::player->sRank, 5);
             EXPECT_EQ(takeToasts(), Calls{"Changed"});
         }},
        {"the profile, whose announcement \"0\" reads as none",
         [] { AllianceNetLogic::queryAllianceProfileInfo(PeerAlliance::CREATED_ALLIANCE); },
         {"IAllianceProfile"},
         {},
         [&] {
             EXPECT_EQ(notes->profile.szAllianceName, "Grizzlies");
             EXPECT_EQ(notes->profile.szLeaderName, "Harrowgate");
             // The creator alone; the application to alliance 50 added nobody.
             EXPECT_EQ(notes->profile.sMemberCount, 1u);
             EXPECT_EQ(notes->profile.announceContent, "");
         }},
        {"another alliance's profile is refused",
         [] { AllianceNetLogic::queryAllianceProfileInfo(OPEN_ALLIANCE); },
         {},
         "Error (5113，result：1）"},
        {"a dismissal",
         [] { AllianceCreateNetLogic::dismissAlliance(); },
         {"IAllianceCreate(7)"},
         {},
         [&] { EXPECT_EQ(peer->options().account.cities.front().allianceId, 0u); }},
        {"a rename without alliance is refused",
         [] { AllianceCreateNetLogic::setAllianceInitName("X", "Y"); },
         {},
         "Error (5100，result：4）",
         [&] { EXPECT_EQ(world->name, "Grizzlies"); }},
    });
}

TEST_F(AllianceAgainstThePeerTest, ALeaderAcceptsPromotesExpelsAbdicatesAndSignsUp) {
    // Must precede the login, which is to find the player leading.
    leadAnAlliance();
    loginAndSettle();
    // Two entries a frame: the three members (7, 201 and 202) take two frames yet raise their
    // notifications once, while the two wishes at the end still fit into one.
    lists->perPage = 2;
    game::HintView::resetForTests();
    auto& requests = game::AllianceRequestListData::getInstance();
    run({
        {"the members in two frames, told once",
         [] { AllianceNetLogic::queryAllianceMemberList(OWN_ALLIANCE); },
         {"IAllianceMemberList", "IAllianceDetail(0)", "IAllianceTransferLeader"},
         {},
         [&] {
             EXPECT_EQ(ranked(5), std::vector<uint32_t>{7});
             EXPECT_EQ(ranked(2), std::vector<uint32_t>{202});
             EXPECT_EQ(ranked(1), std::vector<uint32_t>{201});
         }},
        {"the applications tab",
         [&] {
             requests.shengqinren = true;
             AllianceNetLogic::queryAllianceRequestList();
         },
         {"IAllianceRequest(2)"},
         {},
         [&] {
             EXPECT_EQ(requests.list(), std::vector<uint32_t>{203});
             EXPECT_EQ(requests.getOne(203)->szSignature, "Let me in");
         }},
        {"an acceptance: the main page follows",
         [] { AllianceNetLogic::acceptAlliance(203); },
         {"IAllianceRequest(2)", "IAllianceHelp(1)", "IAllianceMain"},
         {},
         [&] {
             EXPECT_TRUE(requests.list().empty());
             // The player, 201 and 202 make three, and the accepted 203 is the fourth.
             EXPECT_EQ(game::CityData::player->allianceMember, 4u);
             EXPECT_EQ(world->allianceRequests.size(), 0u);
         }},
        {"the same acceptance again: refused with 3, and cleaned up",
         [] { AllianceNetLogic::acceptAlliance(203); },
         {"IAllianceRequest(2)"},
         "Error (5101，result：3）"},
        {"a promotion",
         [] { AllianceNetLogic::promoteAlliance(201, 3); },
         {"IAllianceMemberList"},
         {},
         [&] {
             // Up from rank 1. The refused promotion after this one checks that the peer still has
             // 201 at rank 3.
             EXPECT_EQ(ranked(3), std::vector<uint32_t>{201});
             EXPECT_EQ(takeToasts(), Calls{});  // marked: the other members' toast stays away
         }},
        {"a promotion to the leader's rank is refused",
         [] { AllianceNetLogic::promoteAlliance(201, 5); },
         {},
         "Error (5101，result：4）",
         [&] { EXPECT_EQ(world->member(201)->rank, 3u); }},
        {"an expulsion: the main page follows",
         [] { AllianceNetLogic::fireAlliance(202); },
         {"IAllianceMemberList", "Itask", "IAllianceHelp(1)", "IAllianceMain"},
         {},
         [&] {
             // Gone from the client's list and from the peer's, so neither side is left with a
             // stale member.
             EXPECT_EQ(game::AllianceMemberListData::getInstance().getOne(202), nullptr);
             EXPECT_EQ(world->member(202), nullptr);
             EXPECT_EQ(takeToasts(), Calls{"Member expelled"});
         }},
        {"the lead handed over",
         [] { AllianceNetLogic::abdicateAlliance(201); },
         {"IAllianceMemberInfo(11)", "IAllianceTransferLeader"},
         {},
         [&] {
             // The two ranks change together: the player drops from 5 to 4 as 201 rises to 5. That
             // is why the next step can no longer expel 201.
             EXPECT_EQ(world->rank, 4u);
             EXPECT_EQ(world->member(201)->rank, 5u);
         }},
        {"an expulsion of the new leader is refused",
         [] { AllianceNetLogic::fireAlliance(201); },
         {},
         "Error (5101，result：4）"},
        {"an own sign-up",
         [] { AllianceNetLogic::itemSignAlliance(700027, 0, 0, 5); },
         {"IAllianceItemSign"},
         {},
         [&] {
             EXPECT_EQ(game::AllianceItemInfoData::getInstance().wishKeys(),
                       std::vector<std::string>{"700027_0_0_Harrowgate_5"});
         }},
        {"the wish list in one frame",
         [] { AllianceNetLogic::requestGoodItemSignList(); },
         {"IAllianceItemSign"},
         {},
         [&] {
             // The answer holds Ann's wish from the setup and the player's own from the step
             // before, which is listed once although the client already had it.
             EXPECT_EQ(game::AllianceItemInfoData::getInstance().wishKeys(),
                       (std::vector<std::string>{"700027_0_0_Ann_5", "700027_0_0_Harrowgate_5"}));
         }},
        {"signing up twice is refused",
         [] { AllianceNetLogic::itemSignAlliance(700027, 0, 0, 5); },
         {},
         "Error (5101，result：3）"},
    });
}

}  // namespace
