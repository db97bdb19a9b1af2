// The generals and the recruit screen against the local test peer: the
// roster in pages; stationing, experience, star rises, composing and
// decomposing with their dialogs, toasts and refusals, a refusal changing
// nothing; generals in every state with their captors, the hold-on, a rise
// in two frames; and the pulls with what they draw, each releasing its request
// lock.

#include <gtest/gtest.h>

#include <optional>

#include "engine/loading/Resource.h"
#include "support/UiPackSupport.h"

#include <string>
#include <vector>

#include "game/data/datas/StationData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/module/general/interfaces/IGeneralsInfo.h"
#include "game/module/general/interfaces/IGymnons.h"
#include "game/module/general/interfaces/IGymnons2.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/view/GeneralLevUpAlertRender.h"
#include "game/module/gymnos/logic/GymnosNetLogic.h"
#include "game/module/support/HeroLoopback.h"

namespace {

using game::GeneralNetLogic;
using game::GymnosNetLogic;
using game::UInt64;
using Types = std::vector<uint32_t>;

// One object stands behind all four interfaces, so a single registration hears the roster, the
// general's details, the recruit screen and the pulls. It keeps running totals that no test
// resets. A test therefore either waits for a total to move past a value it noted before sending,
// or counts on from the start.
class Observers : public game::IGeneralsList,
                  public game::IGeneralsInfo,
                  public game::IGymnons,
                  public game::IGymnons2 {
public:
    // Counts the calls instead of setting a flag, so a second, unwanted notice shows up as well as
    // a missing one.
    void updateGeneralsList() override { ++rosters; }
    void updateGeneralsInfo(const game::GeneralsInfoReceiveVo& vo) override {
        ++infos;
        lastInfo = vo;
    }
    void updateGymnons() override { ++screens; }
    // The size of the list tells how many pulls were answered, and its last entry how the latest
    // went: 0 for a refused one, otherwise the number of items pulled, 1 or 10.
    void updateGymnons2(uint32_t count) override { pulls.push_back(count); }
    int rosters = 0, screens = 0, infos = 0;
    // Empty until the first details arrive, so a test waits for infos to rise before it
    // dereferences this.
    std::optional<game::GeneralsInfoReceiveVo> lastInfo;
    std::vector<uint32_t> pulls;
};

class GeneralsAgainstThePeerTest : public featuretest::HeroLoopback {
protected:
    // The base fixture comes first, then the pools the dialogs draw from, and the observers last.
    void SetUp() override {
        HeroLoopback::SetUp();
        // The raise dialogs are drawn from the sample UI pack.
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip returns from SetUp here and the test body does not run, but GoogleTest still
        // calls TearDown, this time with no observers added.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::resource = std::make_shared<engine::Resource>();
        game::InterFaceManager::getInstance().add(&observers);
    }
    void TearDown() override {
        // The manager was given the address of a member of this fixture, so it has to let go of it
        // before the fixture is destroyed.
        game::InterFaceManager::getInstance().remove(&observers);
        HeroLoopback::TearDown();
    }
    static game::GeneralsListData& roster() { return game::GeneralsListData::getInstance(); }
    // A general missing from the roster gives 0 instead of a crash, so a test can use 0 to check
    // that one has gone.
    static uint32_t level(uint32_t type) {
        auto g = roster().getListVo(type);
        return g ? g->sLev : 0;
    }
    static uint32_t star(uint32_t type) {
        auto g = roster().getListVo(type);
        return g ? g->sStar : 0;
    }
    // The level (0) and star (1) dialogs open, as (kind, level), and closed.
    static std::vector<std::pair<uint32_t, uint32_t>> raiseDialogs() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& d : dialogs<game::GeneralLevUpAlertRender>()) out.push_back({d->type(), d->lev()});
        engine::JAlert::close(
            {game::GeneralLevUpAlertRender::RENDER_ID, game::GeneralLevUpAlertRender::RENDER_ID});
        return out;
    }

    Observers observers;
};

TEST_F(GeneralsAgainstThePeerTest, TheRosterInPagesThenActionsOnOneGeneral) {
    // This goes into the peer's bag before the login: five items under id 60, which the steps
    // below draw on.
    items->bag.push_back({60, 300002, 5, 0, 0, 0});  // experience items
    loginAndSettleAll();
    EXPECT_EQ(roster().generalsList(), (Types{101, 102, 103}));
    EXPECT_EQ(observers.rosters, 1) << "told once, after the last page";

    // The steps run in order on one session and each starts from what the last one left, so moving
    // or removing a row changes what the later rows must expect. The function pointers take
    // lambdas without captures, which is why the ids are written out. Actions on an owned general
    // take its id, such as 502 for type 102, while composing takes the type itself.
    struct Step {
        std::string what;
        void (*send)();
        uint32_t station;
        Types roster;
        std::vector<std::pair<uint32_t, uint32_t>> dialogs;
        std::string toast, error;
        // The next step must not start while a push of this one is still due, or that push would
        // be counted there. Withdrawing the station is the one step here that expects two notices.
        int told;  // roster notifications: the reply's and its push's
    };
    const Step steps[] = {
        {"102 stationed",
         [] { GeneralNetLogic::defenseGeneral(UInt64(502, 0)); },
         102,
         {101, 102, 103},
         {},
         "",
         "",
         1},
        {"103 stationed in its place",
         [] { GeneralNetLogic::defenseGeneral(UInt64(503, 0)); },
         103,
         {101, 102, 103},
         {},
         "",
         "",
         1},
        {"the station withdrawn",
         [] { GeneralNetLogic::delGeneralList(UInt64(503, 0)); },
         0,
         {101, 102, 103},
         {},
         "",
         "",
         2},
        {"withdrawn again",
         [] { GeneralNetLogic::delGeneralList(UInt64(503, 0)); },
         0,
         {101, 102, 103},
         {},
         "",
         "Not now",
         0},
        {"experience from two items",
         [] { GeneralNetLogic::addExpGeneral(UInt64(502, 0), UInt64(60, 0), 2); },
         0,
         {101, 102, 103},
         {{0, 2}},
         "",
         "",
         1},
        {"experience from more items than held",
         [] { GeneralNetLogic::addExpGeneral(UInt64(502, 0), UInt64(60, 0), 9); },
         0,
         {101, 102, 103},
         {},
         "",
         "Not enough items",
         0},
        {"a star rise",
         [] { GeneralNetLogic::starLevUpGeneral(UInt64(501, 0)); },
         0,
         {101, 102, 103},
         {{1, 3}},
         "",
         "",
         1},
        {"104 composed",
         [] { GeneralNetLogic::composeGeneral(104); },
         0,
         {101, 102, 103, 104},
         {},
         "New general: Corin",
         "",
         1},
        {"102 decomposed",
         [] { GeneralNetLogic::decomposeGeneral(UInt64(502, 0)); },
         0,
         {101, 103, 104},
         {},
         "Bram has left",
         "",
         1},
    };
    for (const Step& s : steps) {
        // Clears the hints of the step before, so that an older toast cannot satisfy this step's
        // check.
        game::HintView::resetForTests();
        // Takes the lock by hand before sending. Without this the wait for the release would
        // succeed at once and prove nothing about the reply.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE_QUICK);
        // Noted before the send, since the notice may come as soon as messages are pumped.
        const int rosters = observers.rosters;
        s.send();
        ASSERT_TRUE(pump([] { return !locked(game::CdFlag::USE_QUICK); })) << s.what << ": released";
        if (!s.error.empty()) {
            EXPECT_EQ(errorShown(), s.error) << s.what;
        }
        // A refused step has told 0, so this holds at once; its station, roster and dialogs are
        // still compared below.
        ASSERT_TRUE(pump([&] { return observers.rosters == rosters + s.told; })) << s.what;
        EXPECT_EQ(roster().stationGeneralId(), s.station) << s.what;
        EXPECT_EQ(roster().generalsList(), s.roster) << s.what;
        if (!s.toast.empty()) {
            EXPECT_TRUE(toasted(s.toast)) << s.what;
        }
        // Gives a dialog time to open before the list is read, which matters most for the steps
        // that expect none.
        settle();
        EXPECT_EQ(raiseDialogs(), s.dialogs) << s.what;
    }
    // 102 was decomposed in the last step, so the 0 here means that it is no longer in the roster.
    EXPECT_EQ(level(102), 0u);
    EXPECT_EQ(star(101), 3u);
    EXPECT_EQ(gold(), 900u);
    // Two of the five items were spent, and the refused request for nine took none: 5 - 2 = 3.
    EXPECT_EQ(items->find(60)->amount, 3u);

    // 101 has just risen to star 3, so lowering the peer's limit to 3 makes the same request that
    // worked above fail now.
    generals->maxStar = 3;
    GeneralNetLogic::starLevUpGeneral(UInt64(501, 0));
    EXPECT_EQ(errorShown(), "Highest star");
}

TEST_F(GeneralsAgainstThePeerTest, ARefusedGeneralRequestChangesNothing) {
    // Two items are held, one fewer than the refused step below asks for.
    items->bag.push_back({60, 300002, 2, 0, 0, 0});  // experience items
    loginAndSettleAll();
    // Two of the refusals need a general that is already stationed. The wait matters because the
    // snapshot must be taken with the station in place.
    GeneralNetLogic::defenseGeneral(UInt64(502, 0));
    ASSERT_TRUE(pump([] { return roster().stationGeneralId() == 102; }));
    settle();
    // Called for its closing alone, so that the loop starts with no raise dialog open.
    raiseDialogs();
    generals->maxStar = 2;  // 101 has 2
    // Each general's level, star and state, the station, the bag and the gold.
    auto snapshot = [&] {
        std::vector<uint32_t> out;
        for (uint32_t type : roster().generalsList()) {
            auto g = roster().getListVo(type);
            out.insert(out.end(), {type, g->sLev, g->sStar, g->sState});
        }
        out.insert(out.end(), {roster().stationGeneralId(), items->find(60)->amount, gold()});
        return out;
    };
    // One snapshot serves all the steps. Nothing may change in any of them, so a change made by
    // one would also fail those after it.
    const std::vector<uint32_t> before = snapshot();
    struct Step {
        std::string what;
        void (*send)();
        std::string error;
    };
    const Step steps[] = {
        {"stationing the stationed", [] { GeneralNetLogic::defenseGeneral(UInt64(502, 0)); }, "Not now"},
        {"withdrawing a free one", [] { GeneralNetLogic::delGeneralList(UInt64(503, 0)); }, "Not now"},
        {"decomposing the stationed", [] { GeneralNetLogic::decomposeGeneral(UInt64(502, 0)); }, "Not now"},
        {"more items than held", [] { GeneralNetLogic::addExpGeneral(UInt64(501, 0), UInt64(60, 0), 3); },
         "Not enough items"},
        {"a star beyond the highest", [] { GeneralNetLogic::starLevUpGeneral(UInt64(501, 0)); },
         "Highest star"},
        {"composing an owned type", [] { GeneralNetLogic::composeGeneral(102); }, "Cannot compose"},
        {"an unknown general", [] { GeneralNetLogic::queryGeneral(7, UInt64(999, 0)); }, "No such general"},
    };
    for (const Step& s : steps) {
        // The details count matters for the last step, whose query would raise it if the unknown
        // general were answered.
        const int rosters = observers.rosters, infos = observers.infos;
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE_QUICK);
        s.send();
        EXPECT_EQ(errorShown(), s.error) << s.what;
        EXPECT_FALSE(locked(game::CdFlag::USE_QUICK)) << s.what << ": released all the same";
        // The counts are compared after this wait, so a notice that trails behind the refusal is
        // caught as well.
        settle();
        EXPECT_EQ(observers.rosters, rosters) << s.what;
        EXPECT_EQ(observers.infos, infos) << s.what;
        EXPECT_EQ(snapshot(), before) << s.what;
        EXPECT_TRUE(raiseDialogs().empty()) << s.what;
    }
}

TEST_F(GeneralsAgainstThePeerTest, PullsFillTheRecruitScreenAndReleaseTheLock) {
    loginAndSettleAll();
    auto& screen = game::TavernData::getInstance();
    // The screen's state has to be asked for before the first pull, because the peer refuses a
    // pull without it.
    GymnosNetLogic::query1();
    ASSERT_TRUE(pump([&] { return observers.screens == 1; }));
    EXPECT_EQ(screen.moneyType, 102u);
    EXPECT_EQ(screen.money1, 100u);
    EXPECT_EQ(screen.times1max, 5u);
    EXPECT_TRUE(screen.list().empty());

    // The steps share one purse and one sequence of draws, so their order matters. Drawn is what
    // the screen lists after the step; a refused pull leaves the previous result there.
    struct Step {
        std::string what;
        void (*send)();
        uint32_t told;  // what IGymnons2 hears
        std::vector<uint32_t> drawn;
        uint32_t coins;
        std::string error;
    };
    // The draws go round 300002, 600017, 800105. The free pull takes the first, the refusal takes
    // none and the coin pull takes the second, so the ten-pull starts with 800105 and, ten draws
    // on, ends with it. Coins go from 1000 to 900 for one pull and from 900 to 0 for ten.
    const Step steps[] = {
        {"the free pull", [] { GymnosNetLogic::recruitFree1(); }, 1, {300002}, 1000, ""},
        {"the free pull again", [] { GymnosNetLogic::recruitFree1(); }, 0, {300002}, 1000, "Not free yet"},
        {"one pull for coins", [] { GymnosNetLogic::recruit1(); }, 1, {600017}, 900, ""},
        {"ten pulls",
         [] { GymnosNetLogic::recruitTen1(); },
         10,
         {800105, 300002, 600017, 800105, 300002, 600017, 800105, 300002, 600017, 800105},
         0,
         ""},
    };
    for (const Step& s : steps) {
        engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::RECRUIT);
        const size_t heard = observers.pulls.size();
        s.send();
        // A refused pull is told too, with 0, so every step must add exactly one entry.
        ASSERT_TRUE(pump([&] { return observers.pulls.size() == heard + 1; })) << s.what;
        EXPECT_EQ(observers.pulls.back(), s.told) << s.what;
        // Checked with no further wait: the lock must be free by the time the observers have heard
        // the result.
        EXPECT_FALSE(locked(game::CdFlag::RECRUIT)) << s.what;
        if (!s.error.empty()) {
            EXPECT_EQ(errorShown(), s.error) << s.what;
        }
        std::vector<uint32_t> drawn;
        // The list holds the latest pull alone. If results were appended, the coin pull would show
        // two items here.
        for (const auto& line : screen.list()) drawn.push_back(line->idItemType);
        EXPECT_EQ(drawn, s.drawn) << s.what;
        // The coins are waited for separately, since the new balance need not come together with
        // the result.
        ASSERT_TRUE(pump([&] { return game::CityData::player->coins == s.coins; })) << s.what;
    }
    // The general the ten-pull drew joined the roster, toasted by name.
    ASSERT_TRUE(pump([] { return roster().getListVo(105) != nullptr; }));
    EXPECT_TRUE(toasted("New general: Ysolde"));

    // Without the coins a ten-pull is refused here and nothing goes out.
    const size_t sent = framesOf(testpeer::Role::Game, testpeer::PeerTavern::TAVERN);
    game::HintView::resetForTests();
    engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::RECRUIT);
    GymnosNetLogic::recruitTen1();
    // The last entry was 10 from the ten-pull, so a 0 here is a new one. There is no pump in
    // between: the refusal is told inside the call itself.
    EXPECT_EQ(observers.pulls.back(), 0u);
    EXPECT_FALSE(locked(game::CdFlag::RECRUIT));
    // Compares the whole list, so a second toast would fail as well as a wrong one.
    EXPECT_EQ(toastWords(), std::vector<std::string>{"Not enough coins"});
    settle();
    EXPECT_EQ(framesOf(testpeer::Role::Game, testpeer::PeerTavern::TAVERN), sent);

    // With a recruit token in the bag a single pull needs no coins.
    items->bag.push_back({61, testpeer::PeerTavern::RECRUIT_TOKEN, 1, 0, 0, 0});
    game::ItemVo token;
    token.id = UInt64(61, 0);
    token.itemType = testpeer::PeerTavern::RECRUIT_TOKEN;
    token.amount = 1;
    game::ItemInfoData::getInstance().addItemVos({token});
    GymnosNetLogic::recruit1();
    // The last entry was the 0 of the refusal, so a 1 can only come from this pull. The coins are
    // at 0, so the token has paid.
    ASSERT_TRUE(pump([&] { return observers.pulls.back() == 1; }));
    // Counts the coin pull and the token pull; the free pull and the ten-pull are not in it.
    EXPECT_EQ(tavern->times1, 2u);
}

TEST_F(GeneralsAgainstThePeerTest, EveryStateTheCaptorsTheHoldOnAndARiseInTwoFrames) {
    // Has to come before the login, as the roster is sent to the client then.
    generals->giveEveryState();
    loginAndSettleAll();
    EXPECT_EQ(roster().generalsList(), (Types{101, 102, 103, 104, 105, 106, 107, 108, 109}));
    // Pairs of general type and expected state. 102 and 103 are left out here, and state 4 appears
    // twice because its two generals have different captors, checked below.
    const std::pair<uint32_t, uint32_t> states[] = {{101, 1}, {104, 2}, {105, 3}, {106, 4},
                                                    {107, 4}, {108, 5}, {109, 6}};
    for (auto [type, state] : states) {
        // Stops the test on a missing general, since the next line dereferences it.
        ASSERT_TRUE(roster().getListVo(type)) << type;
        EXPECT_EQ(roster().getListVo(type)->sState, state) << type;
    }
    EXPECT_EQ(roster().stationGeneralId(), 105u);

    // The player's own server group, used to tell a captor at home from one on another server.
    const uint32_t home = peer->options().account.cities.front().serverGroup;
    struct Captured {
        uint32_t id, kingdom;
        const char* captor;
    };
    // Ids 506 and 507 are the two generals in state 4. The first captor belongs to the home group
    // and the second to home + 1, so a reply that always gave the player's own group would fail on
    // the second.
    for (const Captured& c : {Captured{506, home, "Rook"}, Captured{507, home + 1, "Vesna"}}) {
        SCOPED_TRACE(c.id);
        const int infos = observers.infos;
        GeneralNetLogic::queryGeneral(game::CityData::cityDataFull->cityId, UInt64(c.id, 0));
        ASSERT_TRUE(pump([&] { return observers.infos == infos + 1; }));
        // Must hold before front() is used below, which is undefined on an empty list.
        ASSERT_EQ(observers.lastInfo->stCatchedInfo.size(), 1u);
        EXPECT_EQ(observers.lastInfo->stCatchedInfo.front().nServerGoup, c.kingdom);
        EXPECT_EQ(observers.lastInfo->stCatchedInfo.front().szCaptorName, c.captor);
        EXPECT_EQ(observers.lastInfo->stCatchedInfo.front().nMoneyReward, 20000u);
    }

    // The hold-on: 16 starts it, 17 ends it and 18 pushes the end.
    GeneralNetLogic::holdOn();
    ASSERT_TRUE(pump([] { return game::StationData::state == 1; }));
    EXPECT_EQ(game::StationData::endTime - game::StationData::startTime,
              testpeer::PeerGenerals::HOLD_ON_SECONDS);
    GeneralNetLogic::cancelHoldOn();
    ASSERT_TRUE(pump([] { return game::StationData::state == 0; }));
    // The client's state is back at 0 above; this checks that the peer has ended the hold-on too.
    EXPECT_EQ(generals->holdState, 0u);

    // Experience books raise 102: the pop-up opens with the first frame, the roster is told after the last.
    const int rosters = observers.rosters;
    GeneralNetLogic::addExpGeneral(UInt64(502, 0), UInt64(54, 0), 2);
    ASSERT_TRUE(pump([&] { return observers.rosters == rosters + 1; }));
    // The wait above ends at the first notice, so a second one could still be on its way. Settling
    // first lets the next check catch it.
    settle();
    EXPECT_EQ(observers.rosters, rosters + 1) << "one notice for the two frames";
    // The dialog must show the level that the roster ends with, not one from between the two
    // frames.
    EXPECT_EQ(raiseDialogs(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, level(102)}}));
    // The comparison above takes its expected level from the roster itself, so this makes sure
    // that the level really rose.
    EXPECT_GT(level(102), 1u);
}

}  // namespace

namespace {

TEST_F(GeneralsAgainstThePeerTest, TheTavernWantsTheStateFirstFreesItsPullByTimeAndTakesGold) {
    loginAndSettleAll();
    auto& screen = game::TavernData::getInstance();
    // A pull before the screen's state was asked for is refused and changes nothing.
    GymnosNetLogic::recruitFree1();
    // The pull counts in this test run on from here: this refusal is 1, the early pull 2, the free
    // pull 3 and the gold pull 4.
    ASSERT_TRUE(pump([&] { return !observers.pulls.empty(); }));
    EXPECT_EQ(observers.pulls.back(), 0u);
    EXPECT_EQ(tavern->freeAt, 0u);

    // The free pull falls due by the server clock.
    tavern->freeAt = serverSeconds() + 30;
    GymnosNetLogic::query1();
    ASSERT_TRUE(pump([&] { return observers.screens == 1; }));
    // The peer keeps a point in time, while the screen holds the seconds left: (now + 30) - now =
    // 30.
    EXPECT_EQ(screen.freeTime, 30);
    GymnosNetLogic::recruitFree1();
    ASSERT_TRUE(pump([&] { return observers.pulls.size() == 2; }));
    EXPECT_EQ(observers.pulls.back(), 0u) << "not due yet";
    // Moves the peer's clock by 30,000 ms, which is 30 seconds, so the time is now exactly the due
    // time. That already counts as due: 0 seconds left and the pull goes through.
    peer->options().serverTimeMs += 30'000;
    GymnosNetLogic::query1();
    ASSERT_TRUE(pump([&] { return observers.screens == 2; }));
    EXPECT_EQ(screen.freeTime, 0);
    GymnosNetLogic::recruitFree1();
    ASSERT_TRUE(pump([&] { return observers.pulls.size() == 3; }));
    EXPECT_EQ(observers.pulls.back(), 1u);
    // The next due time counts from the moment of the pull, and the two earlier refusals did not
    // move it.
    EXPECT_EQ(tavern->freeAt, serverSeconds() + tavern->freeInterval) << "due again a day later";

    // In gold the pulls take their gold form and the price goes from the gold.
    tavern->currency = testpeer::PeerPlayerState::GOLD;
    tavern->price1 = 40;
    // The client has to ask again after the change, because it learns from this reply which
    // currency the pulls use.
    GymnosNetLogic::query1();
    ASSERT_TRUE(pump([&] { return observers.screens == 3; }));
    EXPECT_EQ(screen.moneyType, testpeer::PeerPlayerState::GOLD);
    // Read just before the pull, so the check below is on the price alone: 40 less than this.
    const uint32_t before = gold();
    GymnosNetLogic::recruit1();
    ASSERT_TRUE(pump([&] { return observers.pulls.size() == 4; }));
    EXPECT_EQ(observers.pulls.back(), 1u);
    ASSERT_TRUE(pump([&] { return gold() == before - 40; }));
    // The gold pull is the first one counted; the free pull and the refusals before it added
    // nothing.
    EXPECT_EQ(tavern->times1, 1u);
}

}  // namespace
