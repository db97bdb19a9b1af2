// The HUD's bottom bar and quest bar under a player's finger: every control,
// pressed by its name as the desktop's control input presses it, opens its
// panel or does its action; with the tutorial running or holding panels back
// it does what its guard says. Then the HUD with each panel the bar opens,
// drawn at two aspect classes. Set SARNHOLT_TEST_SHOTS to a folder to keep
// the pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/LocalStore.h"
#include "game/common/PanelClass.h"
#include "game/common/SettingType.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"
#include "game/customUI/others/JTips.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/EventType.h"
#include "game/module/activitys/view/ActivitysMediator.h"
#include "game/module/buy/view/ShopBagMediator.h"
#include "game/module/chat/view/ChatMediator.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/general/view/GeneralMediator.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mainUI/MainUi.h"
#include "game/module/mainUI/view/MainUiBottom.h"
#include "game/module/mainUI/view/MainUiTop.h"
#include "game/module/mainUI/view/RecommendTask.h"
#include "game/module/more/view/MoreMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/view/TaskMediator.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "game/utils/TouchUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/control/Finger.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"
#include "support/TouchDriver.h"
#include "support/UiPackSupport.h"

namespace bottombartest {
namespace {

using game::MainUiBottom;
using game::NoobData;
using game::PanelClass;
using game::RecommendTask;

// SetUp gives this to setNow, so each test starts from the same time.
constexpr int64_t NOW = 1767225600;
// The one quest the fixture puts into the task table. The quest bar recommends it, and the claim
// test uses it as the configuration of its finished quests.
constexpr int32_t RECOMMENDED_QUEST = 10001;

using citypanel::Aspect;
// The widest and the squarest screen.
const Aspect& WIDE = citypanel::kAspects.back();
const Aspect& SQUARE = citypanel::kAspects.front();

// Without the sample texts an empty document with a root element is used, so that there is still
// valid XML to read.
std::string sampleTexts() {
    const std::string text = citypanel::sampleTextXml();
    return text.empty() ? "<language/>" : text;
}

// Puts a whole HUD on a test stage and presses its controls by name through real touches. SetUp
// fills the shared services, the stores and one quest, and then calls build(), which lays the HUD,
// the window layer and the tutorial layer over one another. press() finds a control and taps it,
// after which openPanels() tells which panels stand open and `heard` which watched events were
// fired. Much of the state is static, so TearDown resets it.
class BottomBarTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // GTEST_SKIP returns from SetUp, but TearDown still runs. The clean-up must therefore cope
        // with a HUD and a driver that were never made.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        // Settings are written to a temporary folder. The store is reset after the folder changes,
        // so that it holds no values from an earlier test.
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        // Both places share one juggler, which lets a test move delays and tweens forward with a
        // single advanceTime call.
        engine::StageConstants::juggler = juggler;
        engine::Pools::juggler = juggler;
        // The listeners below and the HUD both attach to this dispatcher, so it has to be replaced
        // before either exists.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
        engine::Pools::assetsManager = std::make_shared<rt::AssetStore>();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::NoobManager::resetForTests();
        NoobData::resetForTests();
        // The tests begin with the tutorial finished; tutorialAt() switches it on where a test
        // needs a step.
        NoobData::isInNoob = false;
        NoobData::index = NoobData::OVER;
        setNow(NOW);
        game::taskVo quest;
        quest.id = RECOMMENDED_QUEST;
        quest.type = 1;
        quest.recommend = 1;
        quest.targettype = 1;
        quest.condition1 = 17;
        // A key into the names text, where it stands for "Build a farm".
        quest.des = "questDes";
        store->task.add(quest.id, quest);
        // Records these events with their data. The type is captured by value, because the loop's
        // string is gone by the time an event arrives.
        for (const std::string& type :
             {std::string(game::EventType::SHOW_ALLIANCE), std::string(game::EventType::SHOW_TASK_BUILD),
              std::string(game::ViewManager::REMOVE_ALL_PANEL)})
            listeners.emplace_back(engine::Pools::eventDispatcher->addEventListener(
                type, [this, type](rt::Event& e) { heard.emplace_back(type, e.data()); }));
        // Comes last, since building the HUD uses the services, player data and quest set up
        // above.
        build(WIDE);
    }
    void TearDown() override {
        // First, so that events fired while the panels close do not call back into this fixture.
        listeners.clear();
        // The HUD and panels are disposed of while the services they use still exist; the resets
        // come after.
        clear();
        engine::JAlert::resetForTests();
        engine::MovieClipManager::resetForTests();
        engine::AutoRelease::resetForTests();
        engine::StageConstants::resetForTests();
        engine::GameConfig::resetForTests();
        game::AssetsPathConfig::resetForTests();
        game::NoobManager::resetForTests();
        NoobData::resetForTests();
        // The chosen chat tab is a static value and would otherwise decide which tab the next test
        // opens.
        game::ChatSkin::TEMP_INDEX = game::ChatSkin::WORLD;
        game::TouchUtils::resetForTests();
        game::LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        StoreTest::TearDown();
    }
    std::string languageXml() const override { return sampleTexts(); }
    std::string namesXml() const override {
        return "<names><questDes>Build a "
               "farm</questDes><buildCommonname025>任务</buildCommonname025></names>";
    }

    // The HUD in the city, under the window layer, on a stage of that aspect.
    void build(const Aspect& aspect) {
        // Makes build() repeatable: tests call it again to change the screen, and the old HUD and
        // panels must be gone first.
        clear();
        // The ratio and stage size are set before the HUD is made, because it is laid out by them.
        engine::GameConfig::WIDTH_HEIGHT_RATIO = aspect.code;
        engine::StageConstants::stageWidth = aspect.width;
        engine::StageConstants::stageHeight = aspect.height;
        driver = std::make_unique<testsupport::TouchDriver>(aspect.width, aspect.height);
        hud = std::make_shared<game::MainUi>();
        driver->stage()->addChild(hud);
        hud->initialize();
        // The order of adding is the order of drawing: HUD, then windows, then the tutorial. An
        // open panel thus covers the bar, and the highlight covers both.
        windows = std::make_shared<rt::Sprite>();
        driver->stage()->addChild(windows);
        tutorialLayer = std::make_shared<rt::Sprite>();
        driver->stage()->addChild(tutorialLayer);
        game::NoobView::initLay(tutorialLayer);
        // The manager is reset before it gets the new window layer, so that no panel or parent of
        // the old stage remains.
        engine::PanelManager::resetForTests();
        engine::PanelManager::instance().initParent(windows);
        game::ViewManager::resetForTests();
        game::ViewManager::instance().initialize();
        auto bus = engine::Pools::eventDispatcher;
        // These stand for the game's own start: the tutorial view is made and the city is reported
        // as loaded, which puts the HUD into its city state.
        bus->dispatchEventWith(game::EventType::SHOW_INIT_NOOB_VIEW);
        bus->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE);
        // The quest bar reads the recommended quest here, so it has a text and a target before the
        // first press.
        hud->bottom()->recommendTask()->update();
        driver->frame();
    }
    void clear() {
        // On the first build, and after a skipped SetUp, the manager has no parent layer, and then
        // there is nothing to close.
        if (engine::PanelManager::instance().parent()) engine::PanelManager::instance().removeAllPanel();
        game::NoobView::hideAll();
        game::NoobView::initLay(nullptr);
        // The HUD is disposed of before the driver goes, since the driver owns the stage it stands
        // on.
        if (hud) hud->dispose();
        hud.reset();
        driver.reset();
        game::ViewManager::resetForTests();
        engine::PanelManager::resetForTests();
    }

    // A player's press on the named control: refused (with the reason) when a finger cannot reach it.
    ::testing::AssertionResult press(const std::string& name) {
        // The tap goes to the stage at the control's centre and not to the control itself, so
        // whatever lies on top receives it as it would a real finger. A covered or missing control
        // is a failure that carries its reason.
        rt::Finger finger(*driver->stage());
        auto target = finger.locate(name);
        if (!target) return ::testing::AssertionFailure() << "nothing is named " << name;
        if (!target->reachable()) return ::testing::AssertionFailure() << name << ": " << target->refusal;
        driver->tap(target->centre.x, target->centre.y);
        driver->frame();
        return ::testing::AssertionSuccess();
    }
    // Walks the window layer from the bottom up, so the names come in the order the panels are
    // stacked, the topmost last. Only panels listed in allPanels() are recognised.
    std::vector<std::string> openPanels() const {
        std::vector<std::string> names;
        for (int i = 0; i < windows->numChildren(); ++i)
            for (const std::string& name : allPanels())
                if (auto panel = engine::PanelManager::instance().getPanel(name);
                    panel && panel->view() == windows->getChildAt(i))
                    names.push_back(name);
        return names;
    }
    static const std::vector<std::string>& allPanels() {
        static const std::vector<std::string> names = {
            engine::Mediator::classNameOf<game::ChatMediator>(),
            engine::Mediator::classNameOf<game::ShopBagMediator>(),
            engine::Mediator::classNameOf<game::GeneralMediator>(),
            engine::Mediator::classNameOf<game::MailMediator>(),
            engine::Mediator::classNameOf<game::MoreMediator>(),
            engine::Mediator::classNameOf<game::TaskMediator>(),
            engine::Mediator::classNameOf<game::ActivitysMediator>()};
        return names;
    }
    // Looks at everything heard since the list was last cleared, so a test must clear `heard`
    // before the action it means to check.
    bool heardEvent(const std::string& type) const {
        for (const auto& [name, data] : heard)
            if (name == type) return true;
        return false;
    }
    // The tutorial running at a step; `cheakNoPanel` holds at the steps of its list.
    static void tutorialAt(uint32_t step) {
        // Sets the state only; nothing is shown until startStep() or showStep() is called.
        NoobData::isInNoob = true;
        NoobData::index = step;
    }

    testsupport::TempDir documents;
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::unique_ptr<testsupport::TouchDriver> driver;
    std::shared_ptr<game::MainUi> hud;
    std::shared_ptr<rt::Sprite> windows, tutorialLayer;
    // The type and data of each watched event, in the order they were fired.
    std::vector<std::pair<std::string, std::any>> heard;
    // Scoped, so clearing this vector removes the listeners.
    std::vector<rt::ScopedListener> listeners;
};

// What a control does: the panel it opens (or the event it fires), whether
// it first closes the other panels, and which tutorial states refuse it.
struct Control {
    const char* name;
    std::string panel;  // empty: it fires `event` instead
    std::string event;
    // Checked through the REMOVE_ALL_PANEL event, which is fired before the panel opens even when
    // nothing is open.
    bool closesOthers;
    bool refusedByLock;     // `cheakNoPanel`: a step that holds panels back
    bool refusedWhileNoob;  // any running step
};

// One table for the tests that go through every control. The guards differ: the bag button is
// refused at step 12 but works at step 27, while chat is refused at both. Both halves of the
// preview open the same panel as the chat button.
std::vector<Control> controls() {
    using engine::Mediator;
    return {
        {"button_chat", Mediator::classNameOf<game::ChatMediator>(), "", false, false, true},
        {MainUiBottom::PREVIEW_WORLD, Mediator::classNameOf<game::ChatMediator>(), "", false, false, true},
        {MainUiBottom::PREVIEW_ALLIANCE, Mediator::classNameOf<game::ChatMediator>(), "", false, false, true},
        {"button_Alliance", "", game::EventType::SHOW_ALLIANCE, false, true, true},
        {"button_Backpack", Mediator::classNameOf<game::ShopBagMediator>(), "", true, true, false},
        {"btn_Generals", Mediator::classNameOf<game::GeneralMediator>(), "", true, true, false},
        {"button_Mail", Mediator::classNameOf<game::MailMediator>(), "", true, true, true},
        {"button_More", Mediator::classNameOf<game::MoreMediator>(), "", true, true, true},
        {RecommendTask::TASK_BUTTON, Mediator::classNameOf<game::TaskMediator>(), "", true, true, false},
        {RecommendTask::BAR, "", game::EventType::SHOW_TASK_BUILD, false, false, true},
    };
}

// Step 12 holds panels back; step 27 runs without holding them (and neither serves these controls).
constexpr uint32_t LOCKED_STEP = 12, RUNNING_STEP = 27;

// Every control is pressed in three states. The press itself must succeed in each, since a refusal
// comes from the control's guard and not from something covering it.
TEST_F(BottomBarTest, EveryControlOpensItsPanelOrDoesItsActionUnlessItsGuardRefuses) {
    ASSERT_TRUE(NoobData::cheakNoPanel() == false);
    for (const Control& control : controls()) {
        SCOPED_TRACE(control.name);
        struct State {
            const char* label;
            uint32_t step;
            bool refused;
        };
        // Step 0 leaves the tutorial off. The locked step is a running step too, so either guard
        // refuses there; at the other step only the second one does.
        for (const State& state : {State{"no tutorial", 0, false},
                                   State{"a step holding panels back", LOCKED_STEP,
                                         control.refusedByLock || control.refusedWhileNoob},
                                   State{"a running step", RUNNING_STEP, control.refusedWhileNoob}}) {
            SCOPED_TRACE(state.label);
            engine::PanelManager::instance().removeAllPanel();
            driver->frame();
            // Cleared after the panels are closed, so that nothing fired by the cleaning up counts
            // as this press's doing.
            heard.clear();
            if (state.step) tutorialAt(state.step);
            // Confirms what the table assumes about the two steps: 12 holds panels back and 27
            // does not.
            ASSERT_EQ(NoobData::cheakNoPanel(), state.step == LOCKED_STEP);
            ASSERT_TRUE(press(control.name));
            if (state.refused) {
                EXPECT_TRUE(openPanels().empty());
                // The streamed text is evaluated only if the check fails, and then the list has a
                // first element to show.
                EXPECT_TRUE(heard.empty()) << heard.front().first;
            } else if (!control.panel.empty()) {
                // Comparing the whole list also shows that no second panel has opened.
                EXPECT_EQ(openPanels(), std::vector<std::string>{control.panel});
                EXPECT_EQ(heardEvent(game::ViewManager::REMOVE_ALL_PANEL), control.closesOthers);
            } else {
                EXPECT_TRUE(heardEvent(control.event));
            }
            // The next control starts without a tutorial. If an ASSERT leaves the loop early,
            // TearDown resets the same state.
            NoobData::isInNoob = false;
            NoobData::index = NoobData::OVER;
        }
    }
}

// A finger cannot reach the bar under a full panel, so the second half fires the buttons'
// TRIGGERED event directly to see how their actions treat a panel that is already open.
TEST_F(BottomBarTest, WithAPanelOpenTheBarIsCoveredAndItsActionsCloseTheOthersButChat) {
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      PanelClass::of<game::MailMediator>());
    driver->frame();
    ASSERT_EQ(openPanels().size(), 1u);
    for (const Control& control : controls()) {
        rt::Finger finger(*driver->stage());
        auto target = finger.locate(control.name);
        ASSERT_TRUE(target) << control.name;
        EXPECT_FALSE(target->reachable()) << control.name << " is pressable through the panel";
    }
    // What the tutorial's own tap does through a panel: the bag closes the mail box first.
    auto bag = std::dynamic_pointer_cast<rt::PackButton>(hud->bottom()->getChildByName("button_Backpack"));
    ASSERT_TRUE(bag);
    // Goes round the touch path on purpose: the button is covered, as the loop above has just
    // shown.
    bag->dispatchEventWith(rt::PackButton::TRIGGERED);
    driver->frame();
    EXPECT_EQ(openPanels(), std::vector<std::string>{engine::Mediator::classNameOf<game::ShopBagMediator>()});
    // Chat opens over the open panel.
    auto chat = std::dynamic_pointer_cast<rt::PackButton>(hud->bottom()->getChildByName("button_chat"));
    ASSERT_TRUE(chat);
    chat->dispatchEventWith(rt::PackButton::TRIGGERED);
    driver->frame();
    // The order matters: the bag stays below and chat lies on top of it.
    EXPECT_EQ(openPanels(), (std::vector<std::string>{engine::Mediator::classNameOf<game::ShopBagMediator>(),
                                                      engine::Mediator::classNameOf<game::ChatMediator>()}));
}

// On the country map the switch's other picture covers its own wholly, whatever the bar's scale.
TEST_F(BottomBarTest, AtEverySizeTheSwitchsCountryPictureCoversItsCityPicture) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        // The value true puts the switch into its country state, where the second picture shows.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CHANGE_MAIN_BTN, false, true);
        driver->frame();
        const MainUiBottom& bar = *hud->bottom();
        ASSERT_TRUE(bar.switchButton() && bar.switchReserve());
        ASSERT_TRUE(bar.switchReserve()->visible());
        // Both bounds are taken on the stage, so the bar's scale and place are included, and half
        // a pixel is allowed for rounding.
        const rt::Rectangle reserve = bar.switchReserve()->getBounds(driver->stage().get());
        const rt::Rectangle own = bar.switchButton()->getBounds(driver->stage().get());
        EXPECT_NEAR(reserve.x, own.x, 0.5);
        EXPECT_NEAR(reserve.y, own.y, 0.5);
        EXPECT_NEAR(reserve.right(), own.right(), 0.5);
        EXPECT_NEAR(reserve.bottom(), own.bottom(), 0.5);
    }
}

// The upright phone's bar leaves the chat preview no room beside its buttons: the preview takes a band
// of the stage's width above the bar, under the quest bar. Every control is reached there as on a
// landscape screen, and a full-screen panel covers them all.
TEST_F(BottomBarTest, OnTheUprightPhoneThePreviewHasABandAndAnOpenPanelCoversTheBar) {
    // Replaces the wide HUD that SetUp built.
    build(citypanel::kUprightPhone);
    const MainUiBottom& bar = *hud->bottom();
    const rt::Rectangle preview = bar.chatPreview()->getBounds(driver->stage().get());
    const rt::Rectangle quest = bar.recommendTask()->getBounds(driver->stage().get());
    EXPECT_GE(preview.x, 0);
    EXPECT_GE(preview.width, citypanel::kUprightPhone.width - 20);
    // From top to bottom: quest bar, preview, buttons. bar.y() is compared with stage bounds,
    // which holds while the HUD stands unscaled at the stage's origin.
    EXPECT_LE(preview.bottom(), bar.y() + 0.5) << "over the bar's buttons";
    EXPECT_LE(quest.bottom(), preview.y + 0.5) << "the quest bar over the preview";
    EXPECT_TRUE(bar.recommendTask()->visible());
    // The alliance's gift mark keeps off the preview's lines.
    ASSERT_TRUE(bar.giftMark());
    EXPECT_GE(bar.giftMark()->getBounds(driver->stage().get()).y, bar.y() - 0.5) << "over the preview";

    // The same table as on the wide screen, without a tutorial, so every control must do its
    // action here.
    for (const Control& control : controls()) {
        SCOPED_TRACE(control.name);
        engine::PanelManager::instance().removeAllPanel();
        driver->frame();
        heard.clear();
        ASSERT_TRUE(press(control.name));
        if (!control.panel.empty())
            EXPECT_EQ(openPanels(), std::vector<std::string>{control.panel});
        else
            EXPECT_TRUE(heardEvent(control.event));
    }
    engine::PanelManager::instance().removeAllPanel();
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      PanelClass::of<game::MailMediator>());
    driver->frame();
    // The upright screen must leave no part of the bar uncovered beside the panel, so every
    // control is tried and not just one.
    for (const Control& control : controls()) {
        auto target = rt::Finger(*driver->stage()).locate(control.name);
        ASSERT_TRUE(target) << control.name;
        EXPECT_FALSE(target->reachable()) << control.name << " is pressable beside the panel";
    }
}

TEST_F(BottomBarTest, EachPanelIsTitledAndItsBackButtonClosesIt) {
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"button_chat", "世界"}, {"button_Backpack", "商城"}, {"btn_Generals", "武将"},
        {"button_Mail", "邮件"}, {"button_More", "更多"},     {RecommendTask::TASK_BUTTON, "任务"}};
    // Each round must end with no panel open, as the next press needs a bar that nothing covers.
    for (const auto& [name, title] : titles) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(press(name));
        ASSERT_EQ(openPanels().size(), 1u);
        auto panel = std::dynamic_pointer_cast<game::PanelMediator>(
            engine::PanelManager::instance().getPanel(openPanels().front()));
        ASSERT_TRUE(panel);
        // The chat names its channel over the lines and closes by a button of its own.
        const auto chat = std::dynamic_pointer_cast<game::ChatSkin>(panel->panel());
        const auto tab = chat ? chat->tabs()->selectedItem() : nullptr;
        // If chat has no selected tab, the empty text makes the comparison fail instead of reading
        // through a null pointer.
        EXPECT_EQ(chat ? (tab ? tab->text() : "") : panel->panel()->titleText()->text(), title);
        ASSERT_TRUE(press(chat ? game::ChatSkin::CLOSE_BUTTON : "btn_back"));
        EXPECT_TRUE(openPanels().empty());
        // openPanels() knows only the panels of its list, so the manager is asked as well whether
        // anything is left.
        EXPECT_FALSE(engine::PanelManager::instance().hasPanel());
    }
}

TEST_F(BottomBarTest, ThePreviewHalvesChooseTheChatTabAndTheAllianceTabNeedsAnAlliance) {
    // The panel shows its first tab a moment after it opens.
    const auto firstTabShown = [this] { juggler->advanceTime(game::ChatSkin::FIRST_TAB_DELAY); };
    ASSERT_TRUE(press(MainUiBottom::PREVIEW_ALLIANCE));
    firstTabShown();
    EXPECT_EQ(game::ChatSkin::TEMP_INDEX, game::ChatSkin::WORLD) << "no alliance: the world tab";
    engine::PanelManager::instance().removeAllPanel();
    driver->frame();
    // The id is set between two presses of the same control, so the alliance alone accounts for
    // the different tab.
    game::CityData::player->allianceId = 5;
    ASSERT_TRUE(press(MainUiBottom::PREVIEW_ALLIANCE));
    firstTabShown();
    EXPECT_EQ(game::ChatSkin::TEMP_INDEX, game::ChatSkin::ALLIANCE);
    auto chat = std::dynamic_pointer_cast<game::PanelMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::ChatMediator>()));
    ASSERT_TRUE(chat);
    auto skin = std::dynamic_pointer_cast<game::ChatSkin>(chat->panel());
    ASSERT_TRUE(skin);
    ASSERT_TRUE(skin->tabs()->selectedItem());
    EXPECT_EQ(skin->tabs()->selectedItem()->text(), "联盟");
    engine::PanelManager::instance().removeAllPanel();
    driver->frame();
    // The alliance tab was chosen last, so this shows that the world half really sets the tab and
    // does not keep the old one.
    ASSERT_TRUE(press(MainUiBottom::PREVIEW_WORLD));
    firstTabShown();
    EXPECT_EQ(game::ChatSkin::TEMP_INDEX, game::ChatSkin::WORLD);
}

// Both buttons belong to the bar, which tells by noobId() which step it serves at the moment.
// Pressing the highlighted button has to open its panel and finish the step.
TEST_F(BottomBarTest, TheBagButtonServesStepThirteenAndTheTaskButtonStepTwenty) {
    tutorialAt(13);
    MainUiBottom& bar = *hud->bottom();
    EXPECT_EQ(bar.noobId(), "step_13");
    // Shows the highlight over the HUD. The press that follows goes through it, so an opening in
    // the wrong place would make the press fail.
    ASSERT_TRUE(bar.startStep(""));
    // The highlight leaves the bag button open to the finger.
    ASSERT_TRUE(press("button_Backpack"));
    EXPECT_EQ(openPanels(), std::vector<std::string>{engine::Mediator::classNameOf<game::ShopBagMediator>()});
    EXPECT_NE(NoobData::index, 13u) << "step 13 is finished";

    engine::PanelManager::instance().removeAllPanel();
    // The reset makes the manager forget its registered targets, so the bar has to be added again
    // before the next step.
    game::NoobManager::resetForTests();
    game::NoobManager::getInstance().add(hud->bottom().get());
    tutorialAt(20);
    EXPECT_EQ(bar.noobId(), "step_20");
    ASSERT_TRUE(bar.startStep(""));
    ASSERT_TRUE(press(RecommendTask::TASK_BUTTON));
    EXPECT_EQ(openPanels(), std::vector<std::string>{engine::Mediator::classNameOf<game::TaskMediator>()});
    EXPECT_NE(NoobData::index, 20u) << "step 20 is finished";
}

// The switch's steps that only close the panels (after the bag's gift, the
// task's claim, the barracks' training) start with a full panel open: the
// presentation closes it, so that the highlight frames the switch itself
// and a finger there reaches it.
TEST_F(BottomBarTest, TheSwitchStepsThatClosePanelsCloseThemAsTheyStartSoThatTheSwitchIsReached) {
    // Each pass opens the bag over the bar, starts the step and then needs the switch to be
    // reachable.
    for (uint32_t step : {18u, 24u, 106u}) {
        SCOPED_TRACE("step " + std::to_string(step));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          PanelClass::of<game::ShopBagMediator>());
        driver->frame();
        ASSERT_EQ(openPanels().size(), 1u);
        game::NoobManager::resetForTests();
        game::NoobManager::getInstance().add(hud->bottom().get());
        tutorialAt(step);
        // The step starts through the manager, which has to find the bar among its registered
        // targets; that is why the bar was added above.
        game::NoobManager::getInstance().showStep();
        driver->frame();
        EXPECT_TRUE(openPanels().empty()) << "the panel stays over the switch";
        ASSERT_TRUE(press("button_country"));
        EXPECT_TRUE(game::NoobView::maskShown()) << "the step was not finished";
        // The finished step leaves the mask up. It is taken away here, so that the next pass
        // cannot mistake it for its own.
        game::NoobView::hideAll();
        game::NoobView::showMask(false);
    }
}

// The switch's steps restore a collapsed HUD on the country map only: in the
// city they leave the top bar as the city shows it, without a zoom button.
TEST_F(BottomBarTest, TheSwitchStepsRestoreTheCollapsedHudOnTheCountryMapOnly) {
    // Two places and four steps make eight runs. On the country map the HUD is first collapsed, so
    // that the step has something to restore.
    for (const bool country : {false, true}) {
        for (uint32_t step : {24u, 106u, 500u, 513u}) {
            SCOPED_TRACE(testing::Message()
                         << "step " << step << (country ? " on the country map" : " in the city"));
            engine::Pools::eventDispatcher->dispatchEventWith(country ? game::EventType::COUNTRY_LOAD_COMPLETE
                                                                      : game::EventType::CITY_LOAD_COMPLETE);
            driver->frame();
            // Set by hand beside the event, since the step is started without a real country map.
            game::CountryData::getInstance().countrying = country;
            // The value false collapses the HUD, and the step must bring it back. In the city the
            // event is not sent.
            if (country)
                engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_MAP_ZOOM, false,
                                                                  false);
            tutorialAt(step);
            ASSERT_TRUE(hud->bottom()->startStep(""));
            // On the country map the restored top bar shows the zoom-out button; in the city
            // neither zoom button may appear.
            EXPECT_EQ(hud->top()->zoomOut()->visible(), country);
            EXPECT_FALSE(hud->top()->zoomIn()->visible());
            game::NoobView::hideAll();
        }
    }
    // This singleton is not reset in the fixture's TearDown, so it is put back here for the tests
    // that follow.
    game::CountryData::getInstance().countrying = false;
}

// The bar offers itself to the tutorial only at its own step: with the tutorial off its id is
// empty, and at step 30 it is "step_30".
TEST_F(BottomBarTest, TheQuestBarServesStepThirtyWithItsTextAreaAndLeadsToTheQuest) {
    RecommendTask& quest = *hud->bottom()->recommendTask();
    EXPECT_EQ(quest.noobId(), "");
    tutorialAt(30);
    EXPECT_EQ(quest.noobId(), "step_30");
    ASSERT_TRUE(quest.startStep(""));
    ASSERT_TRUE(press(RecommendTask::BAR));
    EXPECT_NE(NoobData::index, 30u) << "step 30 is finished";
    ASSERT_TRUE(heardEvent(game::EventType::SHOW_TASK_BUILD));
    // The cast needs the exact type put into the event, a shared pointer to a const quest row; any
    // other type would throw.
    const auto& row = std::any_cast<std::shared_ptr<const game::taskVo>>(heard.back().second);
    EXPECT_EQ(row->id, RECOMMENDED_QUEST);
    // Off the stage the step cannot be shown.
    hud->bottom()->removeChild(hud->bottom()->recommendTask().get());
    EXPECT_FALSE(quest.startStep(""));
}

// The button stops after one claim until update() runs again, so repeated taps send one request.
// The quests are not marked as claimed here, so the second claim names quest 7 again.
TEST_F(BottomBarTest, TheClaimButtonClaimsTheFirstClaimableMainQuestOnceUntilTheNextUpdate) {
    nettest::LoopbackGameConnection server;
    RecommendTask& quest = *hud->bottom()->recommendTask();
    EXPECT_FALSE(quest.claimBtn()->visible());
    // Two finished quests with the same configuration: the badge counts both, while the claim
    // takes the first, 7.
    for (uint32_t id : {7u, 8u}) {
        game::TaskVo task;
        task.idTask = game::UInt64(id, 0);
        task.idConfigTask = RECOMMENDED_QUEST;
        task.nStatus = game::TaskVo::COMPLETE;
        game::CustomTaskDate::Stance().updateTaskData(task);
    }
    quest.update();
    ASSERT_TRUE(quest.claimBtn()->visible());
    EXPECT_EQ(quest.claimTips()->txt()->text(), "2");
    ASSERT_TRUE(press(RecommendTask::CLAIM_BUTTON));
    // A second goes by, which shows that time alone does not free the button; only the next update
    // does.
    rt::Clock::advanceMs(1000);
    ASSERT_TRUE(press(RecommendTask::CLAIM_BUTTON)) << "before the task reply: nothing";
    quest.update();
    ASSERT_TRUE(press(RecommendTask::CLAIM_BUTTON)) << "after the next update: the first quest again";
    // Action 2 with the quest's 64-bit id, every other field 0.
    const auto claimOf = [](uint32_t id, uint32_t count) {
        return nettest::hex(nettest::clientFrame(
            5012, nettest::WireBytes().u16(2).u16(0).zeros(16).u64(id, 0).u32(0).u32(0), count));
    };
    const auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    // The bytes received equal those of the two frames, so nothing more arrived with them.
    EXPECT_EQ(server.received().size(), frames[0].size() + frames[1].size()) << "no third request";
    EXPECT_EQ(nettest::hex(frames[0]), claimOf(7, 0));
    EXPECT_EQ(nettest::hex(frames[1]), claimOf(7, 1));
}

// The value of condition1 picks the guide: 12 points at the alliance button, 3 at the switch, 10
// at neither, while 6 and 7 open the activities.
TEST_F(BottomBarTest, QuestsOutsideTheCityPointAtTheirButtonOrOpenTheActivities) {
    // Fires the event the quest bar fires. The row is converted to a pointer to const first,
    // because a std::any keeps the exact type and its readers ask for that one.
    auto guide = [](int32_t condition1) {
        auto row = std::make_shared<game::taskVo>();
        row->targettype = 6;
        row->condition1 = condition1;
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::SHOW_TASK_BUILD, false,
                                                          std::shared_ptr<const game::taskVo>(row));
    };
    // True while an arrow is on display and overlaps the button from left to right. Height is not
    // compared, as the arrow may stand above its target. An arrow without a parent has been taken
    // off.
    auto arrowOn = [&](const rt::DisplayObject& button) {
        auto arrow = game::NoobView::current() ? game::NoobView::current()->arrow() : nullptr;
        if (!arrow || !arrow->parent()) return false;
        const rt::Rectangle at = arrow->getBounds(driver->stage().get());
        const rt::Rectangle target = button.getBounds(driver->stage().get());
        return at.x + at.width > target.x && at.x < target.x + target.width;
    };
    guide(12);
    EXPECT_TRUE(arrowOn(*hud->bottom()->allianceButton()));
    // The next touch anywhere takes the arrow away.
    driver->tap(5, 5);
    EXPECT_FALSE(arrowOn(*hud->bottom()->allianceButton()));
    guide(3);
    EXPECT_TRUE(arrowOn(*hud->bottom()->switchButton()));
    driver->tap(5, 5);
    EXPECT_FALSE(arrowOn(*hud->bottom()->switchButton()));

    // A tried-camp quest is the city's to guide.
    guide(10);
    EXPECT_FALSE(arrowOn(*hud->bottom()->switchButton()));
    EXPECT_FALSE(arrowOn(*hud->bottom()->allianceButton()));

    // The activities, and once the tutorial's activities step.
    guide(6);
    EXPECT_EQ(openPanels(),
              std::vector<std::string>{engine::Mediator::classNameOf<game::ActivitysMediator>()});
    EXPECT_TRUE(NoobData::actiCmpl);
    EXPECT_TRUE(game::NoobNetLogic::saving()) << "step 600 is saved";
    // Clears the pending save, so that the last check speaks of the second opening alone.
    game::NoobNetLogic::reset();
    engine::PanelManager::instance().removeAllPanel();
    // A second activities quest opens the panel again but must not save step 600 twice, as
    // actiCmpl is already set.
    guide(7);
    EXPECT_EQ(openPanels(),
              std::vector<std::string>{engine::Mediator::classNameOf<game::ActivitysMediator>()});
    EXPECT_FALSE(game::NoobNetLogic::saving()) << "saved once";
}

// The stored value works in reverse: 1 hides the bar, while 0 or no value shows it. The map comes
// on top of that, so the bar shows only when both allow it.
TEST_F(BottomBarTest, TheQuestBarFollowsItsStoredSwitchInTheCityOnly) {
    RecommendTask& quest = *hud->bottom()->recommendTask();
    EXPECT_TRUE(quest.visible()) << "a missing switch reads on";
    game::LocalStore::put(game::SettingType::RECOMMANDTASKOPEN, 1);
    // The new value is already stored, but a notice naming another setting must not make the bar
    // read it.
    hud->bottom()->updateSetting("musicopen1");
    EXPECT_TRUE(quest.visible()) << "another switch changes nothing";
    hud->bottom()->updateSetting(game::SettingType::RECOMMANDTASKOPEN);
    EXPECT_FALSE(quest.visible());
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_LOAD_COMPLETE);
    // Switched on again while on the country map: the bar stays hidden, and then appears with the
    // city's load event, without another notice.
    game::LocalStore::put(game::SettingType::RECOMMANDTASKOPEN, 0);
    hud->bottom()->updateSetting(game::SettingType::RECOMMANDTASKOPEN);
    EXPECT_FALSE(quest.visible()) << "hidden on the country map";
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE);
    EXPECT_TRUE(quest.visible());
}

// The pulse takes 0.1 seconds to grow to 1.2 times the size and 0.1 to shrink back. It multiplies
// the button's own scale, which need not be 1.
TEST_F(BottomBarTest, TheGeneralsButtonPulsesOnceAroundItsCentre) {
    auto& generals = *hud->bottom()->generalsButton();
    const double scale = generals.scaleX();
    const rt::Rectangle before = generals.getBounds(driver->stage().get());
    MainUiBottom::tweenIcon();
    juggler->advanceTime(0.1);
    EXPECT_NEAR(generals.scaleX(), scale * 1.2, 1e-6);
    const rt::Rectangle grown = generals.getBounds(driver->stage().get());
    // Compares the centres of the bounds on the stage; growing from a corner would move the centre
    // to one side.
    EXPECT_NEAR(grown.x + grown.width / 2, before.x + before.width / 2, 0.5) << "it grows about its centre";
    juggler->advanceTime(0.1);
    // A small extra step past the end, so that rounding in the two steps of 0.1 cannot leave the
    // tween just short of finishing.
    juggler->advanceTime(0.01);
    EXPECT_NEAR(generals.scaleX(), scale, 1e-6);
}

// The HUD with each panel the bottom bar opens, at a wide and a squarer screen.
TEST_F(BottomBarTest, PicturesOfTheHudWithEachPanelItOpens) {
    // Each aspect rebuilds the HUD and gets a render target of its own size.
    for (const Aspect& aspect : {WIDE, SQUARE}) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        testsupport::OffscreenRender render(int(aspect.width), int(aspect.height));
        render.render(*driver->stage());
        render.saveIfAsked(std::string("hud-bottom-") + aspect.code);
        // A blank or nearly blank picture has few colours, so this catches a HUD that was not
        // drawn, even when no pictures are kept.
        EXPECT_GT(render.sampledColours(), 20u);
        // The six buttons that each open a different panel; the preview halves are left out
        // because they open chat again.
        for (const char* name : {"button_chat", "button_Backpack", "btn_Generals", "button_Mail",
                                 "button_More", RecommendTask::TASK_BUTTON}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(press(name));
            ASSERT_EQ(openPanels().size(), 1u);
            render.render(*driver->stage());
            render.saveIfAsked(std::string("hud-panel-") + name + "-" + aspect.code);
            EXPECT_GT(render.sampledColours(), 20u);
            // Checks the window layer alone for pictures that could not be found.
            EXPECT_EQ(testsupport::missingPieces(*windows), 0);
            ASSERT_TRUE(
                press(name == std::string("button_chat") ? game::ChatSkin::CLOSE_BUTTON : "btn_back"));
        }
    }
}

}  // namespace
}  // namespace bottombartest
