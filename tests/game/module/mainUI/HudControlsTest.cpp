// Every control of the top bar and the side columns, pressed by its name as
// a player's finger presses it: what each tap opens or does, what the
// tutorial's hold on panels leaves of it, that an open panel covers them, and
// that a logout leaves each as a HUD that never saw the account shows it.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/interfaces/IPayGift.h"
#include "game/interfaces/IWatchTower.h"
#include "game/module/activitys/view/ActivitysMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "game/module/collect/view/PosCollectMediator.h"
#include "game/module/general/view/GeneralStationAlertRender.h"
#include "game/module/increment/view/IncrementMediator.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/mainUI/view/CityButton.h"
#include "game/module/mainUI/view/CommButton.h"
#include "game/module/mainUI/view/CountryButton.h"
#include "game/module/mainUI/view/HotButton.h"
#include "game/module/mainUI/view/MainUiHeroHead.h"
#include "game/module/mainUI/view/MainUiTop.h"
#include "game/module/mainUI/view/OpenServiceButton.h"
#include "game/module/mainUI/view/StationButton.h"
#include "game/module/mainUI/view/WatchTowerButton.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"
#include "game/module/mainUI/view/chest/CompensateButton.h"
#include "game/module/mainUI/view/chest/CompensateSuspend.h"
#include "game/module/mainUI/view/chest/GiftButton.h"
#include "game/module/mainUI/view/chest/GiftSuspend.h"
#include "game/module/mainUI/view/report/WarButton.h"
#include "game/module/mainUI/view/report/WarResultAlertListPage.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/miniMap/view/MapSearchAlertRender.h"
#include "game/module/map/miniMap/view/MiniMapMediator.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "game/module/map/world/view/WorldListMediator.h"
#include "game/module/map/world/view/WorldWarMediator.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/module/vip/view/VIPMediator.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace hudtest {
namespace {

// EachControlOpensItsPanel asserts that cheakNoPanel() answers true for this step before it relies
// on it, so a change to the tutorial's steps fails there instead of passing unnoticed.
constexpr uint32_t FORBIDDING_STEP = 14;  // a tutorial step that holds panels back
// The switchboard's restoring of the HUD when a panel opens over the country map.
const std::string RESTORE = "countryMapZoom true";

// The tests share one table, controls(), which names each control, the map it is pressed over and
// what must follow. pressed() carries out a row and returns what happened in the same wording, so
// a row and a result compare as plain vectors of strings. seen() and unlike() serve the logout
// test, which compares whole snapshots of the HUD instead of single presses.
class HudControlsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A skip inside the base SetUp only returns from that function, so control still comes
        // back here; without this check the player and city would be set up on a fixture that is
        // not ready.
        if (IsSkipped()) return;
        playerAndCity();
    }
    void TearDown() override {
        // Panels and dialogs go first, while the fixture that the base TearDown takes apart still
        // stands.
        closeEverything();
        HudFixture::TearDown();
    }

    // What one press did: the bus events heard, then the dialogs and pop-overs it left open.
    std::vector<std::string> pressed(const std::string& name) {
        // Closing comes before clearing the log, so events sent by closing what the previous press
        // opened are not counted as this press's effect. The same clearing drops whatever a
        // preceding mode() call logged.
        closeEverything();
        log.clear();
        // An ASSERT cannot stand here because the function returns a value. A press that finds no
        // target is recorded as a failure and the result is still built, so the caller's
        // comparison also runs.
        EXPECT_TRUE(press(name));
        std::vector<std::string> out = log;
        // Events keep the order they were heard in, and dialogs always follow them whatever the
        // real timing was. Rows of the table must be written in that order too.
        for (const std::string& id : dialogs()) out.push_back("dialog " + id);
        // The gift pop-over is looked up by its own id as a Suspend; its row expects this entry
        // alone, with no dialog line beside it.
        if (game::Suspend::getSuspendById(game::GiftSuspend::ID)) out.push_back("pop-over GiftSuspend");
        return out;
    }

    // One row of the table. The effect is compared whole and in order, so an extra event fails the
    // test just as a missing one does.
    struct Control {
        // A borrowed pointer: for the resource counters it points into the strings of
        // counterNames, so that vector must stay unchanged while rows are in use.
        const char* name;
        bool country;  // pressed over the country map, else over the city
        std::vector<std::string> effect;
        // When true, the hold must leave no effect at all. The world button, for example, normally
        // gives RESTORE and then its panel, and under the hold it must give neither.
        bool held;  // ignored while the tutorial holds panels back
    };
    std::vector<Control> controls() const {
        using game::MainUiTop;
        std::vector<Control> rows;
        // Iterating by reference matters: c_str() of a copy would dangle once the loop moved on.
        // All counters expect the same panel here; which goods it lists is checked in
        // TheOpenedPanelsAreTheRightOnes.
        for (const std::string& counter : counterNames)
            rows.push_back({counter.c_str(), false, {panel<game::UseItemMediator>()}, false});
        // Over the country map the rows that open a panel expect RESTORE before it, while those
        // that open a dialog or move the map expect no RESTORE. A new control needs a row here to
        // be covered by the press test and by the covering test.
        const std::vector<Control> others = {
            {"btn_gold", false, {panel<game::BuyMediator>(), game::EventType::PAY_MONEY_FULL}, false},
            {"vipBtn", false, {panel<game::VIPMediator>()}, true},
            {MainUiTop::SCORE_NAME, false, {panel<game::InformationMediator>()}, true},
            {MainUiTop::HERO_NAME,
             false,
             {game::ViewManager::REMOVE_ALL_PANEL, game::EventType::SHOW_HERO},
             true},
            {"buffButton", false, {panel<game::IncrementMediator>()}, false},
            {game::StationButton::NAME,
             false,
             {"dialog " + std::string(game::GeneralStationAlertRender::RENDER_ID)},
             false},
            {"watchTowerButton", false, {panel<game::WatchTowerMediator>()}, false},
            {"giftButton", false, {"pop-over GiftSuspend"}, false},
            {"compensateButton", false, {"dialog " + std::string(game::CompensateSuspend::ID)}, false},
            {"openServiceButton", false, {panel<game::ActivityInfoMedia>()}, false},
            {game::ActivityButton::NAME, false, {panel<game::ActivitysMediator>()}, false},
            {"hotButton", false, {"dialog " + std::string(game::HotBuyAlertRender::RENDER_ID)}, false},
            {game::CommButton::HELP_NAME, false, {panel<game::AllianceDetailPageContentMediator>()}, false},
            {"mainUi.mainButton.gohome", true, {"GOTO_ISO_POS 12,34"}, false},
            {"mainUi.mainButton.collect", true, {RESTORE, panel<game::PosCollectMediator>()}, false},
            {"mainUi.mainButton.search",
             true,
             {"dialog " + std::string(game::MapSearchAlertRender::RENDER_ID)},
             false},
            {"mainUi.mainButton.gocenter", true, {"GOTO_ISO_POS 90,360"}, false},
            {"mainUi.mainButton.world", true, {RESTORE, panel<game::WorldListMediator>()}, true},
            {MainUiTop::ZOOM_OUT_NAME, true, {"countryMapZoom false"}, false},
            {"miniMapButton", true, {RESTORE, panel<game::MiniMapMediator>()}, false},
            {"marchQueueButton", true, {RESTORE, panel<game::ArmyMarchingMediator>()}, false},
            {"serverWarButton", true, {RESTORE, panel<game::WorldWarMediator>()}, false},
            {"warReportButton", true, {"dialog " + std::string(game::WarResultAlertListPage::ID)}, false},
        };
        rows.insert(rows.end(), others.begin(), others.end());
        return rows;
    }
    // Every named object of the HUD as an eye sees it now: shown or not, and the texts it shows.
    std::vector<std::string> seen() const {
        std::vector<std::string> out;
        rt::Finger finger(*driver->stage());
        // A std::function rather than auto, because the lambda has to call itself by name. It
        // captures itself by reference and is used only within this call.
        std::function<void(const rt::DisplayObject&, bool)> walk = [&](const rt::DisplayObject& o,
                                                                       bool shown) {
            // visible() tells an object's own flag only, so the state is carried down: a visible
            // button inside a hidden column is reported as hidden.
            shown = shown && o.visible();
            if (!o.name().empty()) {
                // A line reads like: hotButton shown "text". Hidden objects get no texts, so a
                // text that changes while its owner is hidden makes no difference between two
                // snapshots.
                std::string line = o.name() + (shown ? " shown" : " hidden");
                if (shown)
                    for (const std::string& text : finger.shownTexts(&o)) line += " \"" + text + "\"";
                out.push_back(line);
            }
            // Children are visited even under a hidden or unnamed parent. An unnamed box gives no
            // line of its own, but its named children still do.
            if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
                for (int i = 0; i < box->numChildren(); ++i) walk(*box->getChildAt(i), shown);
        };
        walk(*hud, true);
        return out;
    }
    // The lines of `now` that `before` lacks: what changed, as it shows now.
    static std::vector<std::string> unlike(const std::vector<std::string>& now,
                                           const std::vector<std::string>& before) {
        // A multiset, since names can repeat in the tree. If `before` holds the same line twice
        // and `now` three times, exactly one is returned. Erasing by iterator takes away one copy;
        // erasing by value would take them all.
        std::multiset<std::string> left(before.begin(), before.end());
        std::vector<std::string> out;
        for (const std::string& line : now)
            if (auto it = left.find(line); it != left.end())
                left.erase(it);
            else
                out.push_back(line);
        // Lines found only in `before` are not reported, so a full comparison needs a second call
        // with the arguments swapped.
        return out;
    }
    // The HUD over one map after a second of the clock.
    std::vector<std::string> seenOver(bool country) {
        // Every snapshot goes through the same steps in the same order: map, clock tick, pictures,
        // reading. That keeps two snapshots comparable, with differences coming from the data and
        // not from a pending update.
        mode(country);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
        picturesArrive();
        return seen();
    }

    // Filled when the fixture is constructed, from the same table and prefix the top bar
    // publishes, so a counter added to COUNTERS is pressed without a change here.
    std::vector<std::string> counterNames = [] {
        std::vector<std::string> names;
        for (const auto& counter : game::MainUiTop::COUNTERS)
            names.push_back(std::string(game::MainUiTop::COUNTER_NAME) + counter.header);
        return names;
    }();
};

TEST_F(HudControlsTest, EachControlOpensItsPanelOrDoesItsActionAndTheTutorialHoldKeepsTheGuardedOnesBack) {
    showColumns();
    // The free pass runs first and shows that each control works; only then does silence under the
    // hold mean that the hold caused it.
    for (bool holding : {false, true}) {
        game::NoobData::index = holding ? FORBIDDING_STEP : game::NoobData::OVER;
        ASSERT_EQ(game::NoobData::cheakNoPanel(), holding);
        for (const Control& control : controls()) {
            SCOPED_TRACE(std::string(control.name) +
                         (holding ? " while the tutorial holds panels back" : ""));
            mode(control.country);
            // Under the hold only the guarded rows expect nothing. btn_gold, for instance, is not
            // guarded and must still open its panel and send its event.
            const std::vector<std::string> expected =
                holding && control.held ? std::vector<std::string>{} : control.effect;
            EXPECT_EQ(pressed(control.name), expected);
        }
    }
}

// Every aspect class: no shown button of the columns and the top bar's
// right edge covers another, over the city or over the country map.
TEST_F(HudControlsTest, TheColumnsLayOutWithoutOverlapAtEveryAspectClass) {
    // The HUD is built anew for each size, and player, city and column data are supplied again
    // after it. The references below are taken inside the loop, so none is carried over from one
    // size to the next.
    for (const citypanel::Aspect& aspect : citypanel::kAspects) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        playerAndCity();
        showColumns();
        const game::CityButton& cityColumn = *hud->cityButton();
        const game::CountryButton& countryColumn = *hud->countryButton();
        const game::CommButton& common = *hud->commButton();
        using Piece = std::pair<const char*, rt::DisplayObjectPtr>;
        // Both lists hold the alliance help and the watchtower, because CommButton's pair is
        // expected over either map. The portrait is checked over the city only and the zoom-out
        // button over the country map only.
        const std::vector<Piece> city = {
            {"buff", cityColumn.buffButton()},
            {"garrison", cityColumn.stationButton()},
            {"hot sale", cityColumn.hotButton()},
            {"activity", cityColumn.activityButton()},
            {"timed chest", cityColumn.giftButton()},
            {"activity chest", cityColumn.compensateButton()},
            {"opening gifts", cityColumn.openServiceButton()},
            {"queue", cityColumn.taskReceiveButton()},
            {"alliance help", common.helpButton()},
            {"watchtower", common.watchTowerButton()},
            {"portrait", hud->top()->heroHead()},
        };
        const std::vector<Piece> country = {
            {"march queue", countryColumn.marchQueueButton()},
            {"server war", countryColumn.serverWarButton()},
            {"report", countryColumn.warButton()},
            {"mini map", countryColumn.miniMapButton()},
            {"alliance help", common.helpButton()},
            {"watchtower", common.watchTowerButton()},
            {"zoom out", hud->top()->zoomOut()},
        };
        for (bool overCountry : {false, true}) {
            mode(overCountry);
            const std::vector<Piece>& pieces = overCountry ? country : city;
            std::vector<std::pair<const char*, rt::Rectangle>> shown;
            for (const auto& [what, piece] : pieces) {
                // A missing piece stops the test, as its bounds are read below; a piece that is
                // merely hidden is reported and left out of the overlap check.
                ASSERT_TRUE(piece) << what;
                bool visible = true;
                // The walk goes up through every parent, since a button whose column is hidden
                // still answers visible() with true.
                for (const rt::DisplayObject* o = piece.get(); o; o = o->parent())
                    visible = visible && o->visible();
                EXPECT_TRUE(visible) << what << " is not shown";
                // Bounds are taken relative to the stage, so pieces with different parents can be
                // compared directly.
                if (visible) shown.emplace_back(what, piece->getBounds(*driver->stage()));
            }
            // Starting j after i compares each pair once and never a piece with itself: 11 pieces
            // over the city make 55 pairs, 7 over the country map make 21.
            for (size_t i = 0; i < shown.size(); ++i)
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                        << shown[i].first << " and " << shown[j].first << " overlap " << shown[i].second.x
                        << "," << shown[i].second.y << "," << shown[i].second.width << ","
                        << shown[i].second.height << " vs " << shown[j].second.x << "," << shown[j].second.y
                        << "," << shown[j].second.width << "," << shown[j].second.height
                        << (overCountry ? " over the country map" : " over the city");
        }
    }
}

TEST_F(HudControlsTest, ALogoutLeavesEveryControlAsAHudThatNeverSawTheAccount) {
    // These baselines have to be read before showColumns() supplies the columns' data; read later,
    // they would already contain what the logout is meant to remove.
    const std::vector<std::string> freshCity = seenOver(false), freshCountry = seenOver(true);
    showColumns();
    // Proves that the data changed the picture. If nothing had changed, the equalities after the
    // logout would hold without any cleaning up.
    ASSERT_NE(unlike(seenOver(false), freshCity), std::vector<std::string>{}) << "the answers show nothing";
    ASSERT_NE(unlike(seenOver(true), freshCountry), std::vector<std::string>{});

    // The broadcast may reach the views before the stores, as on the client.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    for (bool country : {false, true}) {
        SCOPED_TRACE(country ? "over the country map" : "over the city");
        // Each map is compared with its own baseline, because the two show different columns.
        const std::vector<std::string> now = seenOver(country), fresh = country ? freshCountry : freshCity;
        // Both directions are needed to explain a failure. If a button stays shown that a fresh
        // HUD hides, this line prints its shown form and the next one its hidden form.
        EXPECT_EQ(unlike(now, fresh), std::vector<std::string>{}) << "left of the account";
        EXPECT_EQ(unlike(fresh, now), std::vector<std::string>{}) << "as a fresh HUD shows it";
    }
}

TEST_F(HudControlsTest, AnOpenPanelCoversEveryControl) {
    showColumns();
    for (const Control& control : controls()) {
        // The panel's frame has a gold button of its own there, which does what the bar's does.
        if (control.name == std::string("btn_gold")) continue;
        SCOPED_TRACE(control.name);
        mode(control.country);
        // Panels left from the previous round are closed, so the one opened next is what covers
        // the control.
        closeEverything();
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::VIPMediator>());
        // One frame passes before the panel is looked for and the control is probed.
        driver->frame();
        // Without the panel really open, an unreachable control would say nothing about being
        // covered.
        ASSERT_TRUE(game::ViewManager::instance().isPop(game::PanelClass::of<game::VIPMediator>()));
        rt::Finger finger(*driver->stage());
        auto target = finger.locate(control.name);
        // The control must still be found by name. Otherwise a renamed or absent control would
        // pass as covered.
        ASSERT_TRUE(target);
        EXPECT_FALSE(target->reachable()) << "a finger reaches it through the panel";
    }
}

TEST_F(HudControlsTest, TheOpenedPanelsAreTheRightOnesAndTheirBackButtonsCloseThem) {
    showColumns();
    mode(false);
    // A counter's goods: the resource sort with the counter's effect type under its amount line.
    for (const auto& counter : game::MainUiTop::COUNTERS) {
        SCOPED_TRACE(counter.header);
        closeEverything();
        ASSERT_TRUE(press(std::string(game::MainUiTop::COUNTER_NAME) + counter.header));
        auto items = openPanel<game::UseItemMediator>();
        ASSERT_TRUE(items);
        // The sort is the same for all counters, so the effect type on the next line is what tells
        // a wrongly wired counter from a right one.
        EXPECT_EQ(items->sort(), game::MainUiTop::RESOURCE_ITEMS);
        EXPECT_EQ(items->effecttype(), counter.effectType);
    }
    closeEverything();
    ASSERT_TRUE(press(game::MainUiTop::SCORE_NAME));
    auto information = openPanel<game::InformationMediator>();
    ASSERT_TRUE(information);
    EXPECT_EQ(information->playerId(), game::CityData::cityDataFull->cityId) << "the player's own page";

    closeEverything();
    // Declared before the press so that the requests sent while the page opens are caught. It
    // lives until the end of the test, through the later presses as well.
    nettest::LoopbackGameConnection server;
    ASSERT_TRUE(press(game::CommButton::HELP_NAME));
    auto help = openPanel<game::AllianceDetailPageContentMediator>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->pageType(), 5u);
    EXPECT_EQ(help->allianceId(), 3u);
    // The alliance's main information first, then the page's help list.
    const auto sent = requests(server, 2);
    // Stops here on a wrong count, because the entries are read by index next.
    ASSERT_EQ(sent.size(), 2u);
    // Only the first request's number is compared, while the second is compared as a whole pair.
    EXPECT_EQ(sent[0].first, 5109u);
    EXPECT_EQ(sent[1], (std::pair<uint32_t, uint32_t>{5102u, 1u}));

    closeEverything();
    ASSERT_TRUE(press(game::StationButton::NAME));
    auto station = engine::JAlert::getAlertById(game::GeneralStationAlertRender::RENDER_ID);
    ASSERT_TRUE(station);
    auto render = std::dynamic_pointer_cast<game::GeneralStationAlertRender>(station->itemRender());
    ASSERT_TRUE(render);
    // The width must match exactly, whereas the height below may exceed the one asked for by up to
    // 30.
    EXPECT_EQ(render->renderWidth(), game::StationButton::DIALOG_WIDTH);
    // The dialog's look adds its margin to the height asked for.
    EXPECT_GE(render->renderHeight(), game::StationButton::DIALOG_HEIGHT);
    EXPECT_LE(render->renderHeight(), game::StationButton::DIALOG_HEIGHT + 30);
    EXPECT_EQ(render->title2()->text(), game::TypeTexts::word(game::GeneralStationAlertRender::TITLE));

    // The panels that so far show only their title: titled, and closed by their back button.
    struct Titled {
        const char* control;
        bool country;
        std::string panel;
        std::string titleKey;
    };
    const Titled titled[] = {
        {game::MainUiTop::SCORE_NAME, false, engine::Mediator::classNameOf<game::InformationMediator>(),
         game::InformationMediator::TITLE},
        {game::CommButton::HELP_NAME, false,
         engine::Mediator::classNameOf<game::AllianceDetailPageContentMediator>(),
         "alliance.hasJoinAlliance.alliancePageList.help"},
        {"mainUi.mainButton.collect", true, engine::Mediator::classNameOf<game::PosCollectMediator>(),
         game::PosCollectMediator::TITLE},
        {game::ActivityButton::NAME, false, engine::Mediator::classNameOf<game::ActivitysMediator>(),
         game::ActivitysMediator::TITLE},
    };
    for (const Titled& t : titled) {
        SCOPED_TRACE(t.control);
        mode(t.country);
        closeEverything();
        ASSERT_TRUE(press(t.control));
        // The cast to the shared frame type lets one loop read the title of four different
        // mediators. It gives null both when no panel is open and when the panel lacks that frame,
        // and the ASSERT stops on either.
        auto opened = std::dynamic_pointer_cast<game::TitledFrameMediator>(
            engine::PanelManager::instance().getPanel(t.panel));
        ASSERT_TRUE(opened);
        const std::string title = game::TypeTexts::word(t.titleKey);
        // Guards the comparison that follows: with the text missing, an empty title would equal an
        // empty expectation.
        EXPECT_FALSE(title.empty()) << "the sample texts have " << t.titleKey;
        EXPECT_EQ(opened->panel()->titleText()->text(), title);
        ASSERT_TRUE(press("btn_back"));
        driver->frame();
        // The manager is asked again instead of looking at `opened`, which is a shared pointer and
        // keeps the mediator alive after it has been closed.
        EXPECT_FALSE(engine::PanelManager::instance().getPanel(t.panel)) << "the back button closes it";
    }
}

}  // namespace
}  // namespace hudtest
