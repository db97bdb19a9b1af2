// The timed and activity chests, the bank, the renaming of the city and the
// output reports of the resource buildings against the local test peer: the
// chest store and window, the bank's investment, the city's name and the
// output model as the server's answers leave them, with the views and bus
// events told, and the refusals (shown, or only traced where the message
// says so).

#include <gtest/gtest.h>

#include "engine/core/Pools.h"
#include "game/SystemInitNetLogic.h"
#include "game/common/PanelClass.h"
#include "game/common/ResourceUpManager.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/type/EventType.h"
#include "game/module/centralCity/logic/CentralCityNetLogic.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/treasury/logic/TreasuryNetLogic.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using game::ChestCDNetLogic;
using game::TreasuryNetLogic;
using testpeer::PeerCityServices;

// Drives the chest, bank, rename and output requests through the loopback peer. SetUp configures
// the peer's city and records two kinds of bus event. Each test then logs in and hands `run` a
// table of steps, giving the request, the view calls and error text expected, and further checks.
// The steps of one table share the client stores and the peer's state, so they build on each other
// and their order matters.
class ChestsBankAndRenameAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        // Two contents with different amounts, so a test can tell which entry the chest store
        // took.
        economy->city.chestContent = {{700027, 0, 0, 1}, {700028, 0, 0, 3}};
        // Plan 3 pays 10 percent: the bank test's deposit of 400 stands as 440.
        economy->city.plans = {{3, {600, 10}}};
        // Range-for over a braced list needs elements of one type, hence the explicit std::string
        // around the second name.
        for (const std::string& type :
             {game::EventType::TREASURY_STATE, std::string(game::ViewManager::REMOVE_PANEL)})
            listeners.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                    // An event that carries a panel class is recorded as its type, a space and the
                    // class name; one without is recorded by its type alone.
                    const auto* panel = e.dataAs<game::PanelClass>();
                    events.push_back(panel ? e.type() + " " + panel->name() : e.type());
                }));
    }
    // The callbacks capture this fixture, so they are dropped before the base class tears down and
    // could still raise events.
    void TearDown() override {
        listeners.clear();
        CityEconomyLoopback::TearDown();
    }
    static game::ChestCDData& chests() { return game::ChestCDData::getInstance(); }
    // Hands over what was recorded and leaves the list empty, so each check sees only the events
    // since the previous call.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    // In order of arrival; the comparisons depend on that order.
    std::vector<std::string> events;
    // Declared after the list its callbacks write to, so it is also destroyed before it.
    std::vector<rt::ScopedListener> listeners;
};

// The chest goes through one whole cycle: made at login, refused while counting down, opened, made
// anew by a query, and then refused as a duplicate.
TEST_F(ChestsBankAndRenameAgainstThePeerTest, TheTimedChestIsMadeOpenedAndMadeAgain) {
    loginAndSettle();
    // The start-up query found no chest: the client asked for one, and the chest views heard of it.
    EXPECT_EQ(framesOf(testpeer::Role::Game, 5135), 3u);  // query, activity query, create
    // The countdown of a new chest is 3600 seconds from the server's present time.
    EXPECT_EQ(game::CityData::player->chestCDEndTime, serverSeconds() + 3600);
    EXPECT_EQ(chests().list(), (std::vector<uint32_t>{700028}));  // the last entry of the content
    // Opening removes the chest on the peer but leaves the client's list as it was, so the second
    // step checks both sides. Only the next query finds no chest and has a new one made.
    run({
        {"opening before the countdown has run out is refused",
         [] { ChestCDNetLogic::openChest(); },
         {},
         refusal(5135, PeerCityServices::CHEST_NOT_READY)},
        {"opened once due: nothing more is told",
         [&] {
             // Moves the server's clock by exactly the 3600 seconds of the countdown, in
             // milliseconds, which makes the chest due.
             peer->options().serverTimeMs += 3600 * 1000;
             ChestCDNetLogic::openChest();
         },
         {},
         {},
         [] { EXPECT_EQ(chests().list(), (std::vector<uint32_t>{700028})); },
         [&] { return !economy->city.chest; }},
        {"the query finds none and a new chest is made",
         [] { ChestCDNetLogic::queryChest(); },
         {"IChestCreate"},
         {},
         [&] { EXPECT_EQ(game::CityData::player->chestCDStartTime, serverSeconds()); }},
        {"the query of a chest made tells both views",
         [] { ChestCDNetLogic::queryChest(); },
         {"IChestCreate", "IChestOpen"}},
        {"making a second is refused",
         [] { ChestCDNetLogic::createChest(); },
         {},
         refusal(5135, PeerCityServices::CHEST_EXISTS)},
    });
}

TEST_F(ChestsBankAndRenameAgainstThePeerTest, ActivityChestsAreKeptByEndAndCollected) {
    // Chest 12 ends at 500 and chest 13 at 400, so the order in which the peer holds them differs
    // from the order by end.
    economy->city.activityChests = {{12, 0, 500, {{700027, 0, 0, 1}}}, {13, 0, 400, {}}};
    loginAndSettle();
    // The chest that ends first comes first: 13 with 400 before 12 with 500.
    EXPECT_EQ(chests().listAct(), (std::vector<uint32_t>{13, 12}));
    // Collecting empties the list before the new answer fills it, so the first step waits for the
    // frames as well as the size. Three frames from the start-up, the collection and the repeated
    // query make five.
    run({
        {"a collected chest empties them and they are asked for again",
         [] { ChestCDNetLogic::getActivityChest(12); },
         {},
         {},
         [] { EXPECT_EQ(chests().listAct(), (std::vector<uint32_t>{13})); },
         [&] { return framesOf(testpeer::Role::Game, 5135) >= 5 && chests().listAct().size() == 1; }},
        {"a chest not held is refused",
         [] { ChestCDNetLogic::getActivityChest(99); },
         {},
         refusal(5135, PeerCityServices::NO_SUCH_CHEST)},
        {"the last collected: none left, the views told",
         [] { ChestCDNetLogic::getActivityChest(13); },
         {"IChestAct"},
         {},
         [] { EXPECT_TRUE(chests().listAct().empty()); }},
    });
}

// One investment is followed from deposit to withdrawal. The server's clock is not moved, so the
// investment never falls due and only the confirmed take-out can end it.
TEST_F(ChestsBankAndRenameAgainstThePeerTest, TheBankKeepsTheCurrentInvestment) {
    loginAndSettle();
    auto& bank = game::TreasuryData::getInstance();
    EXPECT_EQ(bank.state(), game::TreasuryData::STATE_NONE);
    // Throws away the events of the login, so that the first step compares only its own.
    takeEvents();
    run({
        {"a deposit becomes the running investment and closes the fund detail",
         [] { TreasuryNetLogic::push(3, 400); },
         {"Itreasury"},
         {},
         [&] {
             // Ends this check if there is no investment, before the lines below read through the
             // pointer.
             ASSERT_TRUE(bank.getCurentTreasuryData());
             // 400 deposited plus 10 percent: 400 + 40 = 440.
             EXPECT_EQ(bank.getCurentTreasuryData()->nTotalMoney, 440);
             EXPECT_EQ(bank.state(), game::TreasuryData::STATE_RUNNING);
             // The panel's removal is told before the state change.
             EXPECT_EQ(takeEvents(),
                       (std::vector<std::string>{"remove_panel game::FundDefailMediator", "treasuryState"}));
         }},
        {"a second deposit is refused, only traced",
         [] { TreasuryNetLogic::push(3, 100); },
         {},
         {},
         [&] { EXPECT_EQ(bank.getCurentTreasuryData()->nTotalMoney, 440); },
         traced(5123, PeerCityServices::BANK_BUSY)},
        {"an early take-out asks for the player's confirmation",
         [] { TreasuryNetLogic::getOutTypeOne(3); },
         {},
         {},
         [&] { EXPECT_EQ(bank.state(), game::TreasuryData::STATE_RUNNING); },
         traced(5123, PeerCityServices::NOT_DUE)},
        {"confirmed, the deposit comes back without its interest",
         [] { TreasuryNetLogic::getOutTypeTwo(3); },
         {"Itreasury"},
         {},
         [&] {
             EXPECT_EQ(bank.state(), game::TreasuryData::STATE_NONE);
             // The 400 return without the 40 of interest, so the gold is back at 1000.
             EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 1000u);
             EXPECT_EQ(takeEvents(),
                       (std::vector<std::string>{"remove_panel game::FundDefailMediator", "treasuryState"}));
         }},
        {"the query of no investment closes no panel",
         [] { TreasuryNetLogic::requestDate(); },
         {"Itreasury"},
         {},
         [&] { EXPECT_EQ(takeEvents(), (std::vector<std::string>{"treasuryState"})); }},
        {"an unknown plan is refused",
         [] { TreasuryNetLogic::push(9, 100); },
         {},
         {},
         [&] { EXPECT_FALSE(bank.getCurentTreasuryData()); },
         traced(5123, PeerCityServices::NO_PLAN)},
    });
}

TEST_F(ChestsBankAndRenameAgainstThePeerTest, RenamingChangesTheOneNameOfCityAndHero) {
    // A name held by another city, for the refusal further down.
    economy->city.takenNames = {"Taken"};
    loginAndSettle();
    std::string longName;
    // Each character takes three bytes. Ten fill 30 bytes and an eleventh would reach 33, so a
    // limit of 32 bytes has to cut at 30, not in the middle of a character.
    for (int i = 0; i < 16; ++i) longName += "\xE6\xB1\x89";  // 48 UTF-8 bytes
    // Reads the name through the store at every call, so each check sees the present value.
    auto cityName = [] { return game::CityData::cityDataFull->cityName; };
    takeEvents();
    run({
        {"a new city name",
         [] { game::CentralCityNetLogic::ChangePlayerName("Brightwater"); },
         {"IChangeName(Brightwater)"},
         {},
         [&] {
             EXPECT_EQ(cityName(), "Brightwater");
             EXPECT_EQ(takeEvents(),
                       (std::vector<std::string>{"remove_panel game::AllianceSubManageMediator"}));
         }},
        {"a hero name renames the city as well, cut after its last whole character in 32 bytes",
         [&] { game::CentralCityNetLogic::ChangeHeroName(longName); },
         {"IChangeName(" + longName.substr(0, 30) + ")"},
         {},
         [&] {
             EXPECT_EQ(cityName(), longName.substr(0, 30));
             // Still just the name set above: the city's own new names are not added to those held
             // by others.
             EXPECT_EQ(economy->city.takenNames.size(), 1u);
             // The peer's account holds the same shortened name for the hero, so both sides agree
             // on the cut.
             EXPECT_EQ(peer->options().account.cities.front().heroName, longName.substr(0, 30));
         }},
        {"a name another city holds is refused",
         [] { game::CentralCityNetLogic::ChangePlayerName("Taken"); },
         {},
         refusal(5098, PeerCityServices::NAME_TAKEN),
         [&] { EXPECT_EQ(cityName(), longName.substr(0, 30)); }},
        {"an empty name is refused",
         [] { game::CentralCityNetLogic::ChangeHeroName(""); },
         {},
         refusal(5098, PeerCityServices::EMPTY_NAME)},
    });
}

TEST_F(ChestsBankAndRenameAgainstThePeerTest, OutputReportsReachTheOutputModelAndCollectionsAreToasted) {
    // Building 1002 last collected 60 seconds ago, with an amount of 120 that the first step must
    // find in the model.
    economy->city.outputs = {{1002, serverSeconds() - 60, serverSeconds() - 60, 120}};
    loginAndSettle();
    auto& output = game::ResourceUpManager::getInstance();
    run({
        {"the reports asked for",
         [] { game::SystemInitNetLogic::getResourceCollect(); },
         {},
         {},
         [&] {
             // The model is keyed by the building's id as text.
             const game::ResourceCollectVo* report = output.getCollectVo("1002");
             ASSERT_TRUE(report);
             EXPECT_EQ(report->nRecoverData, 120u);
             EXPECT_EQ(report->nLastCollectTime(), serverSeconds() - 60);
         },
         [&] { return output.getCollectVo("1002") != nullptr; }},
        {"a collection without a building type is toasted with the icon of the reported building's resource",
         [&] {
             // Clears earlier hints, so that a toast found below comes from this collection.
             game::HintView::resetForTests();
             // No building type is set here; the model's report for 1002 has to supply the
             // resource, which is why this step follows the one that loaded it.
             game::ResourceCollectReceiveVo collect;
             collect.i64BuildID = game::UInt64(1002, 0);
             collect.nParam = 500;
             game::ResourceCollectReceiveVo::Reports reports;
             reports.sEndFlag = 1;
             // The new report brings the amount from 120 down to 0, and the step waits for that
             // change.
             reports.stMsg = {{game::UInt64(1002, 0), serverSeconds(), serverSeconds(), 0}};
             testpeer::FrameWriter frame(game::Protocol::RESOURCE_COLLECT);
             frame.u16(2)
                 .u16(0)
                 .raw(game::FieldsWrite::bytesOf(collect))
                 .raw(game::FieldsWrite::bytesOf(reports));
             // Sent by the peer unasked, without a request from the client.
             push(frame.bytes());
         },
         {},
         {},
         [&] {
             EXPECT_EQ(output.getCollectVo("1002")->nRecoverData, 0u);
             bool toasted = false;
             for (const auto& request : game::HintView::saveItems())
                 toasted |= request.icons.size() == 1 && request.icons[0].num == 500;
             // A toast that has already started playing may have left the queue, so either a
             // queued one with the single icon of 500 or one now playing will do.
             EXPECT_TRUE(toasted || game::HintView::itemPlaying());
         },
         [&] { return output.getCollectVo("1002")->nRecoverData == 0; }},
    });
}

}  // namespace
