// The panel switchboard on the bus: panels open and close by "add_panel",
// "remove_panel" and "remove_all_panel", one per class, and the map under
// them is hidden and shown by "change_switch_map"; UiLogic closes all at once.

#include <gtest/gtest.h>

#include "engine/display/SkinBase.h"
#include "game/core/ShellFixture.h"
#include "game/core/UiLogic.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "support/UiPackSupport.h"

namespace {

using game::PanelClass;
using game::ViewManager;

// The pack below holds this skin as "spr_Panel169": the name given here is completed by the screen
// ratio "169" that SetUp puts into GameConfig.
class PanelSkin : public engine::SkinBase {
public:
    PanelSkin() : SkinBase("spr_Panel") {}
};
// Smallest mediator that can be shown: it brings a skin of its own and no behaviour.
class PanelMediator : public engine::Mediator {
public:
    PanelMediator() : Mediator(engine::SkinBase::create<PanelSkin>()) {}
};
// Empty on purpose. Panels are held one per class, so these three need to differ in nothing but
// their C++ type.
class HeroMediator : public PanelMediator {};
class MailMediator : public PanelMediator {};
class AllianceMediator : public PanelMediator {};

// Fixture that joins the switchboard, a window layer for the panels and a log of bus events. The
// asset pack is static, built once for the whole suite and loaded again for each test.
class ViewManagerTest : public shelltest::ShellFixture {
protected:
    static void SetUpTestSuite() {
        pack = std::make_unique<testsupport::FlatPack>(
            R"("img_red": {"texture": "red"},
               "spr_Panel169": {"children": [{"name": "bg", "kind": "image", "element": "img_red"}]})");
    }
    static void TearDownTestSuite() { pack.reset(); }
    // The order matters: assets and ratio must be in place before the first skin is made, and the
    // parent layer before the first panel is shown.
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Pools::swfAssetsManager = pack->load();
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        engine::PanelManager::instance().initParent(windowLayer);
        // Listening before the switchboard, so that a request is logged before what it fires.
        bus = std::make_unique<shelltest::BusLog>(std::vector<std::string>{game::EventType::CHANGE_SWITCH_MAP,
                                                                           game::EventType::COUNTRY_MAP_ZOOM,
                                                                           ViewManager::REMOVE_ALL_PANEL});
        ViewManager::instance().initialize();
    }
    // Releases the log before the base is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        bus.reset();
        ShellFixture::TearDown();
    }
    static bool open(const PanelClass& panel) { return ViewManager::instance().isPop(panel); }

    static inline std::unique_ptr<testsupport::FlatPack> pack;
    std::shared_ptr<rt::Sprite> windowLayer = std::make_shared<rt::Sprite>();
    std::unique_ptr<shelltest::BusLog> bus;
    const PanelClass hero = PanelClass::of<HeroMediator>();
    const PanelClass mail = PanelClass::of<MailMediator>();
    const PanelClass alliance = PanelClass::of<AllianceMediator>();
};

TEST_F(ViewManagerTest, PanelsOpenAndCloseByBusEventsAndTheMapFollows) {
    dispatch(ViewManager::ADD_PANEL, hero);
    EXPECT_TRUE(open(hero));
    EXPECT_EQ(windowLayer->numChildren(), 1);
    auto heroPanel = ViewManager::instance().getPanel(hero);
    ASSERT_TRUE(heroPanel);
    EXPECT_EQ(heroPanel->view()->parent(), windowLayer.get());

    // A prepared mediator is shown as it is.
    auto prepared = engine::Mediator::create<MailMediator>();
    // The cast is needed because std::any matches exact types: a shared_ptr to MailMediator would
    // not be found by a lookup for a shared_ptr to Mediator.
    dispatch(ViewManager::ADD_PANEL, std::shared_ptr<engine::Mediator>(prepared));
    EXPECT_EQ(ViewManager::instance().getPanel(mail), prepared);

    // One per class: a second request for an open class creates and fires nothing.
    dispatch(ViewManager::ADD_PANEL, hero);
    EXPECT_EQ(ViewManager::instance().getPanel(hero), heroPanel);
    EXPECT_EQ(windowLayer->numChildren(), 2);

    dispatch(ViewManager::REMOVE_PANEL, hero);  // by class
    EXPECT_FALSE(open(hero));
    // The local pointer keeps the mediator alive after its removal, so the empty view shows that
    // it was disposed and not merely let go.
    EXPECT_EQ(heroPanel->view(), nullptr);      // disposed
    dispatch(ViewManager::REMOVE_PANEL, hero);  // no longer open: nothing
    dispatch(ViewManager::REMOVE_PANEL, std::shared_ptr<engine::Mediator>(prepared));  // by instance
    EXPECT_FALSE(open(mail));
    EXPECT_EQ(windowLayer->numChildren(), 0);

    // One line for each real change: hero opens, mail opens, hero closes while mail still covers
    // the map, and mail closes and uncovers it. The repeated add and the repeated remove leave no
    // line.
    EXPECT_EQ(bus->lines, (std::vector<std::string>{"change_switch_map(false)", "change_switch_map(false)",
                                                    "change_switch_map(false)", "change_switch_map(true)"}));
}

TEST_F(ViewManagerTest, OnTheCountryMapEveryRequestRestoresTheHudBars) {
    game::CountryData::getInstance().countrying = true;
    dispatch(ViewManager::ADD_PANEL, hero);
    dispatch(ViewManager::ADD_PANEL, hero);
    // The second request finds the hero already open and so switches no map, yet it still fires
    // countryMapZoom. For a panel that does open, the zoom comes before the map switch.
    EXPECT_EQ(bus->lines, (std::vector<std::string>{"countryMapZoom(true)", "change_switch_map(false)",
                                                    "countryMapZoom(true)"}));
}

TEST_F(ViewManagerTest, RemoveAllKeepsOnlyTheListedClasses) {
    // `keep` is the payload of the request, and an empty std::any stands for a request without a
    // list. The map is expected back only when no panel stays open: a list naming just a closed
    // class keeps nothing.
    struct Case {
        const char* name;
        std::any keep;
        bool heroStays, mailStays;
        const char* switchMap;
    };
    const std::vector<Case> cases = {
        {"no list", {}, false, false, "change_switch_map(true)"},
        {"the hero", std::vector<PanelClass>{hero}, true, false, "change_switch_map(false)"},
        {"both", std::vector<PanelClass>{hero, mail}, true, true, "change_switch_map(false)"},
        {"a class not open", std::vector<PanelClass>{alliance}, false, false, "change_switch_map(true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case kept open; after "both" that would be two panels. The log
        // is emptied once the panels are up, so it holds just the request under test.
        dispatch(ViewManager::REMOVE_ALL_PANEL);
        dispatch(ViewManager::ADD_PANEL, hero);
        dispatch(ViewManager::ADD_PANEL, mail);
        bus->clear();
        dispatch(ViewManager::REMOVE_ALL_PANEL, c.keep);
        EXPECT_EQ(open(hero), c.heroStays);
        EXPECT_EQ(open(mail), c.mailStays);
        // Closing two panels at once yields a single map switch, sent after the request and
        // telling the final state.
        EXPECT_EQ(bus->lines, (std::vector<std::string>{"remove_all_panel", c.switchMap}));
    }
}

TEST_F(ViewManagerTest, CloseUiWithNothingOpenStillUncoversTheMap) {
    game::UiLogic::closeUI();
    // The map event is sent although no panel was closed, so a caller can rely on a visible map
    // after closeUI.
    EXPECT_EQ(bus->lines, (std::vector<std::string>{"remove_all_panel", "change_switch_map(true)"}));
}

TEST_F(ViewManagerTest, CloseUiClosesDialogsAndPanelsButCloseAlertUiKeepsPanels) {
    // Dialogs are set up here and not in the fixture, since no other test of the suite shows one.
    setUpDialogs();
    dispatch(ViewManager::ADD_PANEL, hero);
    engine::JAlert::show("a", "b", engine::JAlert::OK);
    game::UiLogic::closeAlertUI();
    // closeAlertUI takes the dialog away and leaves the hero, and closeUI below takes both.
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_TRUE(open(hero));

    engine::JAlert::show("a", "b", engine::JAlert::OK);
    game::UiLogic::closeUI();
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_FALSE(open(hero));
}

TEST_F(ViewManagerTest, PayloadsThatAreNoPanelAreRefused) {
    rt::LogCapture log;
    // Not null but already disposed, so it must be turned down by its state and not by its
    // pointer.
    auto closed = engine::Mediator::create<HeroMediator>();
    closed->dipsose();
    for (std::any payload : {std::any(), std::any(42), std::any(std::string("HeroMediator")),
                             std::any(std::shared_ptr<engine::Mediator>()),
                             std::any(std::shared_ptr<engine::Mediator>(closed))}) {
        dispatch(ViewManager::ADD_PANEL, payload);
        dispatch(ViewManager::REMOVE_PANEL, payload);
    }
    // Five payloads sent as add and as remove make ten requests but nine errors. Removing the
    // disposed mediator is the quiet one: it does name a panel class, which is simply not open, as
    // with a second removal by class.
    EXPECT_EQ(log.count("[ERROR] ViewManager"), 9u);
    EXPECT_FALSE(engine::PanelManager::instance().hasPanel());
    // A refused request must not touch the map either, so not even a map switch is logged.
    EXPECT_TRUE(bus->lines.empty());

    // A keep-list of another kind keeps nothing.
    dispatch(ViewManager::ADD_PANEL, hero);
    // The list holds the right name but as text and not as PanelClass, so it counts as no list and
    // the hero is closed.
    dispatch(ViewManager::REMOVE_ALL_PANEL, std::vector<std::string>{hero.name()});
    EXPECT_FALSE(open(hero));
}

}  // namespace
