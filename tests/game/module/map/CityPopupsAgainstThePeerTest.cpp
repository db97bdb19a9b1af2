// The map object pop-ups against the local test peer, opened by the country
// map's tap dispatcher and filled by the peer's detail answers: a lone city
// with its captives, a foreign city behind the peace shield, the rally's
// refusals, invitations and applications with their toasts and refusals,
// an ally's resource help after the market check, the own gathering counted
// and recalled, and the garrisons of the player and of others.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/isolib/MapConfig.h"
#include "engine/manager/PanelManager.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/map/MapPanelsLoopback.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/map/country/view/buildUI/ArmyDetailSuspendRender.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapBuildAllianceRender.h"
#include "game/module/map/country/view/buildUI/MapBuildInviteRender.h"
#include "game/module/map/country/view/buildUI/MapBuildOtherRender.h"
#include "game/module/map/country/view/buildUI/MapBuildSelfRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonOtherRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonSelfRender.h"
#include "game/module/map/country/view/buildUI/MapHeroPrisonSuspend.h"
#include "game/module/map/country/view/buildUI/MapResourceSelfRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/module/marketplace/view/MarketPlaceMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerItems.h"
#include "peer/PeerMap.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerPrison.h"
#include "runtime/display/Sprite.h"

namespace {

using testpeer::PeerAlliance;
using testpeer::PeerMapObject;

using maptest::kHome;

// The same id names the item row in the static data and the effect in the peer's state; the client
// recognises the shield only if both agree.
constexpr uint32_t kPeaceShield = 510099;
// The wolves are entered with false and the own alliance with true in alliance->alliances; the
// wolves are the ones that take members by approval only.
constexpr uint32_t kOwnAlliance = 5, kWolves = 4;

// Ids and cells of the map's objects.
constexpr uint64_t kLone = 2101, kWolf = 2102, kAllyMarket = 2103, kAllyBare = 2104, kWood = 2105;
constexpr uint64_t kOtherGarrison = 2106, kOwnGarrison = 2107;

// The expectations show each key wording itself, so a text names the keys it was built from:
// "map.word69" with a bounty of 900 reads "map.word69900".
const std::vector<std::string> kKeys = {
    "alert.title.hint",
    "errorCode.protocol5101.result2",
    "errorCode.protocol5101.result3",
    "errorCode.protocol5207.result48",
    "tempWord6",
    "tempWord234",
    "tempWord235",
    "tempWord383",
    "map.word51",
    "map.word54",
    "map.word55",
    "map.word63",
    "map.word64",
    "map.word65",
    "map.word66",
    "map.word67",
    "map.word68",
    "map.word69",
    "map.prisonHero.toFaith",
    "map.prisonHero.toFaithTitle",
    "Z_K",
};

// Each test works on two sides at once: the client's singletons and pop-ups, and the peer's
// helpers that answer them. A test taps an object, pumps until the answer is stored, presses a
// button, then compares what the client shows with what the peer recorded.
class CityPopupsAgainstThePeerTest : public maptest::MapPanelsLoopback {
protected:
    testpeer::PeerOptions peerOptions() override {
        // The standard account is extended, not replaced, and the buildings go to its first city,
        // the one whose alliance memberOf() changes later.
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        // A war room and a marketplace: rallies and resource help are open.
        auto& buildings = options.account.cities.front().buildings;
        buildings.push_back({1004, 15, 1, 7, 0});
        buildings.push_back({1005, 10, 1, 8, 0});
        return options;
    }
    // The base comes first because it provides the peer and the map used below. Openers and hooks
    // are registered before the first tap, since the pop-ups' buttons lead into those windows.
    void SetUp() override {
        MapPanelsLoopback::SetUp();
        game::AllianceNetLogic::registerHooks();
        game::InformationMediator::registerOpener();
        // The allied city's pop-up opens the marketplace's resource sending window.
        game::MarketPlaceMediator::registerPanel();
        game::NoobData::resCmpl = game::NoobData::motCmpl = game::NoobData::outCmpl = true;
        engine::Pools::language = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<language>" + marchsetup::keysXml(kKeys) + "</language>"));
        // The skip leaves before the peer's helpers exist. TearDown still runs then, and resetting
        // the empty pointers does nothing.
        if (!openStage()) GTEST_SKIP() << "no sample app folder";
        game::Suspend::initilize(pops, 1136, 640);

        auto data = std::make_shared<game::MyStaticData>();
        game::ItemCfgVo shield;
        shield.id = kPeaceShield;
        // Sort and effect type are what make this row a peace shield; the shield test waits for
        // isInPeace() on the strength of it.
        shield.sort = game::IncrementData::PEACE_SORT;
        shield.effecttype = game::IncrementData::PEACE_EFFECT;
        data->item.add(shield.id, shield);
        // Only 201 and 204 get a row. Captive 63 below is of general 999 and stays without one on
        // purpose, to show what the prison list does with it.
        for (uint32_t type : {201u, 204u}) {
            game::GeneralCfgVo general;
            general.id = type;
            general.generalType = type;
            general.name = "general" + std::to_string(type);
            data->generals.add(type, general);
        }
        engine::Pools::staticData = data;

        // Built in order of need: the items are made from the state, and the prison from the
        // items.
        state = std::make_unique<testpeer::PeerPlayerState>(*peer);
        items = std::make_unique<testpeer::PeerItems>(*peer, *state);
        prison = std::make_unique<testpeer::PeerPrison>(*peer, *items);
        alliance = std::make_unique<PeerAlliance>(*peer);
        alliance->alliances = {{kWolves, false}, {kOwnAlliance, true}};
        // Player 8 has no alliance, 9 is a wolf and 10 an ally. This repeats the owners and
        // alliances of the map objects below and has to be kept in step with them.
        alliance->players = {{8, 0}, {9, kWolves}, {10, kOwnAlliance}};
        // Two captives of the lone city's owner 8, and one whose general has no row.
        prison->otherPrisons[8] = {{61, 201, 3, 4, 1, 1, 0, 0, 0, 0, "Dunmere"},
                                   {62, 204, 4, 4, 1, 1, 0, 0, 0, 0, "Vesna"},
                                   {63, 999, 4, 4, 1, 1, 0, 0, 0, 0, "Vesna"}};
        // The objects placed below lie at most ten cells from (80, 350) on either axis, and that
        // is the centre onTheMap() asks for, so this radius covers them.
        map->viewRadius = 20;
        // The pop-up a city opens depends on the player's own standing as well as on the object.
        // The lone city is expected as MapBuildNullRender for a plain member and as
        // MapBuildInviteRender at the inviting rank; the wolf city as MapBuildOtherRender for a
        // member and MapBuildApplyRender for a player without an alliance. The ally's embassy has
        // 100 - 60 = 40 places left, while the bare ally names neither size nor market.
        map->objects = {
            homeCity(),
            {.id = kLone,
             .x = 70,
             .y = 340,
             .objType = 3,
             .lev = 20,
             .owner = 8,
             .userName = "Bare",
             .captives = 2,
             .bounty = 900},
            {.id = kWolf,
             .x = 72,
             .y = 342,
             .objType = 3,
             .lev = 14,
             .owner = 9,
             .allianceId = kWolves,
             .userName = "Fang",
             .allianceAbbr = "WLF",
             .allianceName = "Wolves"},
            {.id = kAllyMarket,
             .x = 74,
             .y = 344,
             .objType = 3,
             .owner = 10,
             .allianceId = kOwnAlliance,
             .userName = "Mara",
             .market = true,
             .embassySize = 100,
             .embassyUsed = 60},
            {.id = kAllyBare, .x = 76, .y = 346, .objType = 3, .owner = 11, .allianceId = kOwnAlliance},
            {.id = kWood, .x = 84, .y = 352, .objType = 1, .modeType = 100103, .type = 3, .amount = 5000},
            {.id = kOtherGarrison,
             .x = 78,
             .y = 348,
             .objType = 4,
             .owner = 9,
             .allianceId = kWolves,
             .userName = "Fang",
             .march = 777},
        };
    }
    // The peer's helpers stay alive through the base's tear-down and then go in the reverse of
    // their building order, so none outlives what it was made from.
    void TearDown() override {
        game::HintView::resetForTests();
        MapPanelsLoopback::TearDown();
        alliance.reset();
        prison.reset();
        items.reset();
        state.reset();
    }

    // Logged in and on the map, with the objects around the city stored.
    void onTheMap() {
        // The login has to come first: the next line reads CityData::player, which is filled by
        // it.
        loginToCity();
        // The map shown is set to the player's own server group before the world map is entered
        // and queried.
        game::CountryData::getInstance().curServerGroup = game::CityData::player->serverGroup;
        game::CountryNetLogic::enterWorldMap(8, 12);
        game::CountryNetLogic::queryOBJ(1, 80, 350);
        // The foreign garrison is the last entry of map->objects; its arrival is taken as the sign
        // that the objects before it are stored as well.
        ASSERT_TRUE(pump([] { return stored(kOtherGarrison) != nullptr; }));
    }
    // The player joins an alliance (0: leaves it) with that rank, on both sides.
    void memberOf(uint32_t id, uint32_t rank = 1) {
        // The client picks the pop-up from its player, while the peer judges requests by its
        // account and rank. Changing one side alone would make the offered button and the answer
        // disagree. Needs a finished login, since the player is written through.
        game::CityData::player->allianceId = id;
        game::CityData::player->sRank = int32_t(rank);
        peer->options().account.cities.front().allianceId = id;
        alliance->rank = rank;
    }
    // The server's clock moves on and the marches due move.
    void serverWait(uint32_t seconds) {
        // Widened to 64 bits before multiplying, as the server's time is in milliseconds: 8
        // seconds add 8000. The client's own timers are not moved by this.
        peer->options().serverTimeMs += uint64_t{seconds} * 1000;
        map->finishDue();
    }
    static game::MapInfoData::Build stored(uint64_t id) {
        // The store is keyed by the id's decimal text; null means the object is not stored.
        return game::MapInfoData::getInstance().getVoById64(std::to_string(id));
    }
    // Taps the object's cell; the pop-up opened, as `Render`.
    template <typename Render>
    static std::shared_ptr<Render> tap(uint64_t id) {
        // Closing everything first makes the last open suspend the one this tap produced. The
        // result is null in three cases: the object is not stored, nothing opened, or the pop-up
        // is of another type than Render. The tests therefore assert on it wherever the type is
        // the point.
        game::Suspend::closeAll();
        auto build = stored(id);
        if (!build) return nullptr;
        rt::Point cell{double(build->sPosX), double(build->sPosY)};
        game::CountryBuildLogic::getInstance().showBuildUi(cell, engine::MapConfig{});
        const auto& open = game::Suspend::openSuspends();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<Render>(open.back()->itemRender());
    }
    static void press(const std::shared_ptr<rt::PackButton>& button) {
        // Sends the button's event directly, without a touch. Nothing here looks at enabled(), so
        // the tests assert that separately where it matters.
        button->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    }
    // The open dialog's text, "" for none.
    static std::string dialogText() {
        // Reads the newest dialog. A default alert gives its wording, any other its render id, so
        // a question ("tempWord383") and a special dialog ("MapRallyAlertRender") can be compared
        // in the same way.
        const auto& open = engine::JAlert::openAlerts();
        if (open.empty()) return "";
        auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        return render && render->content() ? render->content()->text()
                                           : open.back()->itemRender()->renderId();
    }
    static void answer(uint32_t flag) {
        const auto& open = engine::JAlert::openAlerts();
        ASSERT_FALSE(open.empty());
        auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        ASSERT_TRUE(render);
        // Button data and buttons run in parallel, so the index found by flag also picks the
        // button. The return after the press is what keeps the FAIL below for the case of no
        // match.
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == flag) return press(render->btns()[i]);
        FAIL() << "no button " << flag;
    }
    // These are the toasts saved since the start of the test, oldest first. They add up, so a test
    // waits for one and later for two.
    std::vector<std::string> toasts() const {
        std::vector<std::string> words;
        for (const auto& request : game::HintView::saveArray()) words.push_back(request.words);
        return words;
    }
    // Clears the alert after reading it, so that a second error with the same text is recognised
    // as a new one. A timeout gives "(no error)", which then shows up plainly in the failed
    // comparison.
    std::string errorShown() {
        if (!pump([] { return game::ErrorAlert::isOpen(); })) return "(no error)";
        std::string text = game::ErrorAlert::text();
        game::ErrorAlert::resetForTests();
        return text;
    }
    // Looks the panel up by its class name; null when it is not there or is of another type.
    // Without an argument it means the send-troops panel.
    template <typename Panel = game::ChooseArmyOutMediator>
    static std::shared_ptr<Panel> openPanel() {
        return std::dynamic_pointer_cast<Panel>(
            engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<Panel>()));
    }
    static bool panelOpen() { return openPanel() != nullptr; }

    maptest::MapStores mapStores;
    std::shared_ptr<rt::Sprite> pops = std::make_shared<rt::Sprite>();
    // Declared in order of need, so that even the implicit destruction, which runs backwards,
    // would drop the prison before the items and the items before the state.
    std::unique_ptr<testpeer::PeerPlayerState> state;
    std::unique_ptr<testpeer::PeerItems> items;
    std::unique_ptr<testpeer::PeerPrison> prison;
    std::unique_ptr<PeerAlliance> alliance;
};

TEST_F(CityPopupsAgainstThePeerTest, ALoneCityTakesThePeersDetailAndListsItsCaptives) {
    onTheMap();
    auto popup = tap<game::MapBuildNullRender>(kLone);
    ASSERT_TRUE(popup);
    // The pop-up opens before its detail has come; mVo() stays null until the peer has answered,
    // and the texts checked below wait for that.
    ASSERT_TRUE(pump([&] { return popup->mVo() != nullptr; }));
    EXPECT_EQ(popup->mTitle()->text(), "Bare");
    ASSERT_TRUE(popup->rewording());
    EXPECT_EQ(popup->rewordMoney()->text(), "map.word69900");

    press(popup->capturedBtn());
    // The prison list opens on top of the city's pop-up and does not replace it, hence two
    // suspends here and one again after its close button.
    ASSERT_EQ(game::Suspend::openSuspends().size(), 2u);
    auto list = std::dynamic_pointer_cast<game::MapHeroPrisonSuspend>(
        game::Suspend::openSuspends().back()->itemRender());
    ASSERT_TRUE(list);
    // Three prisoners in two frames; the one without a general row is left out.
    ASSERT_TRUE(pump([&] { return list->inited(); }));
    // Captives 61 and 62 get a row and 63 does not, yet PrisonInfoData below still holds three:
    // the missing general is dropped from the view, not from the data.
    EXPECT_EQ(list->rowCount(), 2u);
    EXPECT_EQ(game::PrisonInfoData::getInstance().list().size(), 3u);
    // Key, owner's name and key again: "map.prisonHero.toFaith", "Bare",
    // "map.prisonHero.toFaithTitle".
    EXPECT_EQ(list->faithText()->text(), "map.prisonHero.toFaithBaremap.prisonHero.toFaithTitle");
    press(list->closeBtn());
    ASSERT_EQ(game::Suspend::openSuspends().size(), 1u);
    EXPECT_TRUE(game::Suspend::openSuspends().front()->clickClose());

    // The profile button closes the pop-up and opens the owner's information.
    press(popup->profileBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    auto information = openPanel<game::InformationMediator>();
    ASSERT_TRUE(information);
    // Player 8 is the lone city's owner, not the city's object id 2101.
    EXPECT_EQ(information->playerId(), 8u);
}

TEST_F(CityPopupsAgainstThePeerTest, ThePeaceShieldAsksFirstAndTheRallyIsRefusedOrOpened) {
    // Given to the peer before the login, so that the client learns of the shield with the rest of
    // its state; the wait below makes sure it has before any button is pressed.
    state->effects = {{kPeaceShield, 0, 0, 0, 0}};
    onTheMap();
    ASSERT_TRUE(pump([] { return game::IncrementData::getInstance().isInPeace(); }));
    // The lone city and the wolves are seen from a member of another alliance, which is what
    // offers attack and rally.
    memberOf(kOwnAlliance);

    // Another alliance's city below level 15: asked first, then refused.
    auto wolf = tap<game::MapBuildOtherRender>(kWolf);
    ASSERT_TRUE(wolf);
    ASSERT_TRUE(wolf->rallyBtn()->enabled()) << "the war room came with the city";
    // The wolf city has level 14, one below the limit. The question about the shield still comes
    // first, and the level is refused only after the Yes.
    press(wolf->rallyBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_EQ(dialogText(), "tempWord383");
    answer(engine::JAlert::YES);
    EXPECT_EQ(dialogText(), "map.word68");
    engine::JAlert::closeAll();

    // No leaves nothing started; Yes on the lone city of level 20 opens the rally dialog.
    wolf = tap<game::MapBuildOtherRender>(kWolf);
    press(wolf->attackBtn());
    // The No must leave both traces of an attack absent: no march stored in CountryData and no
    // send-troops panel.
    answer(engine::JAlert::NO);
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);
    EXPECT_FALSE(panelOpen());
    auto lone = tap<game::MapBuildNullRender>(kLone);
    ASSERT_TRUE(lone);
    press(lone->rallyBtn());
    answer(engine::JAlert::YES);
    // The rally dialog is not a default alert, so dialogText() falls back to its render id.
    EXPECT_EQ(dialogText(), "MapRallyAlertRender");
    engine::JAlert::closeAll();

    // The attack stores the occupying march and opens the send-troops panel.
    wolf = tap<game::MapBuildOtherRender>(kWolf);
    press(wolf->attackBtn());
    answer(engine::JAlert::YES);
    // The march is stored for the panel to work on. Its position is the wolf city's cell, which
    // shows that the target survived the detour through the question.
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_OCCUPY);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->pos, (rt::Point{72, 342}));
    EXPECT_TRUE(panelOpen());
}

TEST_F(CityPopupsAgainstThePeerTest, InvitationsAndApplicationsToastThePeersAnswersAndItsRefusals) {
    onTheMap();
    // The rank makes the difference here: the same city opens without an invite button for the
    // plain member of the shield test.
    memberOf(kOwnAlliance, PeerAlliance::INVITE_RANK);
    auto invite = tap<game::MapBuildInviteRender>(kLone);
    ASSERT_TRUE(invite);
    press(invite->inviteBtn());
    ASSERT_TRUE(pump([&] { return toasts().size() == 1; }));
    EXPECT_EQ(toasts(), std::vector<std::string>{"tempWord235"});
    EXPECT_TRUE(game::Suspend::hasOne()) << "the pop-up stays";
    // The peer records the invited player, owner 8, once. The second press is refused because the
    // invitation is already in this set.
    EXPECT_EQ(alliance->invitations, std::set<uint32_t>{8});
    press(invite->inviteBtn());
    EXPECT_EQ(errorShown(), "errorCode.protocol5101.result3");

    // Without an alliance the approval-only alliance's city offers an application.
    memberOf(0);
    auto apply = tap<game::MapBuildApplyRender>(kWolf);
    ASSERT_TRUE(apply);
    // The wording changes with the detail: "map.word54" stands until mVo() is filled, then
    // "map.word55" for an alliance that approves its members. The press has to wait for that
    // change.
    EXPECT_EQ(apply->applyBtn()->text(), "map.word54");
    ASSERT_TRUE(pump([&] { return apply->mVo() != nullptr; }));
    EXPECT_EQ(apply->applyBtn()->text(), "map.word55");
    press(apply->applyBtn());
    ASSERT_TRUE(pump([&] { return toasts().size() == 2; }));
    EXPECT_EQ(toasts().back(), "tempWord234");
    // The application is recorded under the alliance, kWolves, whereas the invitation above was
    // recorded under the player.
    EXPECT_EQ(alliance->applications, std::set<uint32_t>{kWolves});
    press(apply->applyBtn());
    EXPECT_EQ(errorShown(), "errorCode.protocol5101.result3");
    // Still the invitation's and the application's toast: a refusal goes to the error alert and
    // adds none.
    EXPECT_EQ(toasts().size(), 2u);
}

TEST_F(CityPopupsAgainstThePeerTest, AnAllysCityGetsResourceHelpOnlyAfterThePeersMarketCheck) {
    onTheMap();
    memberOf(kOwnAlliance);
    auto ally = tap<game::MapBuildAllianceRender>(kAllyMarket);
    ASSERT_TRUE(ally);
    ASSERT_TRUE(pump([&] { return ally->mVo() != nullptr; }));
    EXPECT_TRUE(ally->reinforceBtn()->enabled()) << "the embassy has room";
    // Counted as a baseline, because the expectations below are about how many 5207 frames the
    // presses add, not about the total.
    const size_t checks = framesOf(testpeer::Role::Game, 5207);
    press(ally->helpBtn());
    // The pop-up must not close on the press itself but only once the peer has confirmed the
    // market.
    ASSERT_TRUE(pump([] { return !game::Suspend::hasOne(); })) << "closed once the check passed";
    // The check, then the window's question of the march time.
    EXPECT_EQ(framesOf(testpeer::Role::Game, 5207), checks + 2);
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    // The same mMarch that an attack fills, now of the trading type and aimed at the ally's cell.
    // The resource window takes its target from it, so it has to be stored before the window
    // opens.
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_TRADE);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->pos, (rt::Point{74, 344}));
    EXPECT_TRUE(openPanel<game::MarketPlaceDeatilMediator>()) << "the resource aid panel reads that march";

    // A city without a market: retried once, then the error; the pop-up waits on.
    auto bare = tap<game::MapBuildAllianceRender>(kAllyBare);
    ASSERT_TRUE(bare);
    ASSERT_TRUE(pump([&] { return bare->mVo() != nullptr; }));
    EXPECT_FALSE(bare->reinforceBtn()->enabled()) << "no embassy room";
    press(bare->helpBtn());
    EXPECT_EQ(errorShown(), "errorCode.protocol5207.result48");
    // Two frames came from the ally above and two from here, the check and its single retry:
    // checks + 4. The failed check opens no window and so asks for no march time.
    EXPECT_EQ(framesOf(testpeer::Role::Game, 5207), checks + 4);
    EXPECT_TRUE(game::Suspend::hasOne());
}

TEST_F(CityPopupsAgainstThePeerTest, TheOwnGatheringIsCountedFromThePeerAndRecalled) {
    onTheMap();
    // Sends 500 of troop 1001 to the wood's cell. The peer numbers its marches from 9000, so the
    // first march of a test is known by that id.
    game::CountryNetLogic::startMarch(3, 0, {84, 352}, {{1001, 500}});
    ASSERT_TRUE(pump([] { return game::MarchOwnerData::getInstance().getVobyI64March("9000") != nullptr; }));
    serverWait(8);
    // Eight seconds bring the march to its tile. The tile then names two things: its owner, player
    // 7, and the march that holds it, 9000.
    ASSERT_TRUE(pump([] { return stored(kWood)->i64Owner == game::UInt64(7, 0); }));
    EXPECT_EQ(stored(kWood)->i64ObjID, game::UInt64(9000, 0));

    auto own = tap<game::MapResourceSelfRender>(kWood);
    ASSERT_TRUE(own);
    ASSERT_TRUE(pump([&] { return own->mVo() != nullptr; }));
    // 1.5 a second for the 30 s of the stay.
    EXPECT_EQ(own->gathering().total(), 45u);
    EXPECT_TRUE(own->gathering().playing());
    // The count runs while the gathering plays, so the text is compared with the count of the
    // moment and only the total, 45, is fixed.
    EXPECT_EQ(own->mProgress()->progressBar()->text(), std::to_string(own->gathering().count()) + "/45");

    press(own->recallBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    // State 2 is a march on its way home, after 1 for outbound and 3 for gathering. The recall
    // needs no serverWait(), as it turns the march at once.
    ASSERT_TRUE(
        pump([] { return game::MarchOwnerData::getInstance().getVobyI64March("9000")->cMarchState == 2; }));
    // Read without another pump: the tile has to be free by the time the turned march is seen.
    EXPECT_EQ(stored(kWood)->i64Owner, game::UInt64()) << "the tile is free again";
}

TEST_F(CityPopupsAgainstThePeerTest, GarrisonsRecallShowTheirTroopsAndAreAttacked) {
    onTheMap();
    game::CountryNetLogic::startMarch(3, 0, {84, 352}, {{1001, 500}});
    ASSERT_TRUE(pump([] { return game::MarchOwnerData::getInstance().getVobyI64March("9000") != nullptr; }));
    // Placed only now because it refers to march 9000, which has to exist first. Owner 7 is the
    // player, and that makes it the own garrison.
    map->objects.push_back({.id = kOwnGarrison,
                            .x = 82,
                            .y = 352,
                            .objType = 4,
                            .owner = 7,
                            .userName = "Harrowgate",
                            .march = 9000});
    // The client has already asked for this area, so the new object is sent to it rather than left
    // for a later query.
    map->pushObject(1, map->objects.back());
    ASSERT_TRUE(pump([] { return stored(kOwnGarrison) != nullptr; }));

    auto own = tap<game::MapGarrisonSelfRender>(kOwnGarrison);
    ASSERT_TRUE(own);
    ASSERT_TRUE(pump([&] { return own->mVo() != nullptr; }));
    EXPECT_EQ(own->mTitle()->text(), "Harrowgate");
    press(own->troopsBtn());
    // The troops open as a further suspend above the garrison's pop-up, so the newest one is read.
    auto troops = std::dynamic_pointer_cast<game::ArmyDetailSuspendRender>(
        game::Suspend::openSuspends().back()->itemRender());
    ASSERT_TRUE(troops);
    ASSERT_TRUE(pump([&] { return troops->inited(); }));
    // Looks only for the 500 sent with the march, leaving the wording around the number open.
    EXPECT_NE(troops->totalText().find("500"), std::string::npos) << troops->totalText();

    // A fresh tap closes the troops list and the old pop-up together, so the recall starts from a
    // single new one.
    own = tap<game::MapGarrisonSelfRender>(kOwnGarrison);
    press(own->recallBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    ASSERT_TRUE(
        pump([] { return game::MarchOwnerData::getInstance().getVobyI64March("9000")->cMarchState == 2; }));

    // Another's garrison: scouted, or attacked without a question.
    auto other = tap<game::MapGarrisonOtherRender>(kOtherGarrison);
    ASSERT_TRUE(other);
    ASSERT_TRUE(pump([&] { return other->mVo() != nullptr; }));
    EXPECT_EQ(other->mTitle()->text(), "Fang");
    press(other->scoutBtn());
    EXPECT_EQ(dialogText(), "MapScoutAlertRender");
    engine::JAlert::closeAll();
    // tap() opens the pop-up anew, so the attack does not depend on what the scouting left open.
    other = tap<game::MapGarrisonOtherRender>(kOtherGarrison);
    press(other->attackBtn());
    // This test gives the peer no shield effect, so there is no peace to ask about and the march
    // is stored straight from the press.
    EXPECT_FALSE(engine::JAlert::hasOne());
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->pos, (rt::Point{78, 348}));
    EXPECT_TRUE(panelOpen());
}

TEST_F(CityPopupsAgainstThePeerTest, TheOwnCityGoesHome) {
    onTheMap();
    auto own = tap<game::MapBuildSelfRender>(kHome);
    ASSERT_TRUE(own);
    ASSERT_TRUE(pump([&] { return own->mVo() != nullptr; }));
    // The name comes from homeCity() and is the one the own garrison carries in the test above.
    EXPECT_EQ(own->mTitle()->text(), "Harrowgate");
    bool home = false;
    auto listener = engine::Pools::eventDispatcher->addEventListener(game::EventType::CHANGE_SCREEN_2_COUNTRY,
                                                                     [&](rt::Event&) { home = true; });
    press(own->enterBtn());
    // Checked right after the press with no pump between: the change of screen is announced at
    // once and waits for no answer from the peer.
    EXPECT_TRUE(home);
    EXPECT_FALSE(game::Suspend::hasOne());
}

}  // namespace
