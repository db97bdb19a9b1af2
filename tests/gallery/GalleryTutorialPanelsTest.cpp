// The gallery's tutorial inside panels: every step of the sample's tutorial
// whose highlight frames a control of a panel, a pop-over or a dialog, in
// the panel the tutorial frames it in, as the road reaches it: the first
// panel of a run of steps opens as the player opens it, each later one is
// reached by a finger's tap in the middle of the step before's hole. Each
// step is presented as the tutorial presents it (the adviser's words that
// open on a panel, as 504's over the campaign book, among them), at every size of the
// gallery, kept on the gallery's page and put through its checks and
// the check of the tutorial's framing.
//
// Step 207 is left out: it waits for the research's end and frames nothing
// (without an alliance it goes on to 209, which has no text). The steps
// that the home city's scene or the country map frames are in
// GalleryTutorialScenesTest.cpp, those of the HUD (its queue strip among
// them) in GalleryTutorialTest.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../game/module/buy/ShopBagSamples.h"
#include "GalleryTutorial.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/VIPData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/academy/view/AcademyMediator.h"
#include "game/module/barback/view/BarbackMediator.h"
#include "game/module/buy/view/ShopBagMediator.h"
#include "game/module/centralCity/view/CentralCityMediator.h"
#include "game/module/checkPoint/CheckPointFixture.h"
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/item/data/UseIdObj.h"
#include "game/module/item/view/ItemPanels.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/map/city/CityScene.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobRect.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/resourceBuildings/view/ResourceBuildingMediator.h"
#include "game/module/task/TaskSampleRows.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/view/TaskMediator.h"
#include "game/module/vip/view/VIPMediator.h"
#include "peer/PeerOptions.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileIo.h"
#include "support/TestPaths.h"
#include "support/TouchDriver.h"

namespace gallery {
namespace {

// A run of steps in panels: how its first panel opens, then its steps in order.
struct PanelRun {
    const char* name;
    std::function<void()> open;
    std::vector<uint32_t> steps;
};

// Findings of the panels' own layouts, left to be mended.
const std::vector<StepDefect> kKnownDefects = {
    // No general chosen yet: the general's bonuses beside its slot are empty until one is.
    {"tutorial-step-302", "", Check::Empty, "ChooseGeneralItem"},
    {"tutorial-step-303", "", Check::Empty, "ChooseGeneralItem"},
    {"tutorial-step-507", "", Check::Empty, "ChooseGeneralItem"},
    {"tutorial-step-508", "", Check::Empty, "ChooseGeneralItem"},
    // The first stage has no enemy bonus (its row says "0"): its list stays empty.
    {"tutorial-step-506", "", Check::Empty, "CheckpointAlertRender / engine::JList"},
    // Dialogs scaled down to a short stage's height: their small texts go under 11 px.
    {"tutorial-step-506", "", Check::Small, "CheckpointAlertRender"},
    {"tutorial-step-509", "", Check::Small, "ChooseMilitaryAddListItem"},
    {"tutorial-step-510", "", Check::Small, "ChooseMilitaryAddListItem"},
};

// The items the tutorial's use-item steps look for: a research speed-up and the VIP activation.
constexpr uint32_t STARTER_SPEED_UP = 400003, VIP_CARD = 700003;
// The sample world's campaign type.
constexpr uint32_t SAMPLE_CAMPAIGN = 1;

// One test per size, so that the sizes are drawn side by side as processes of their own.
class GalleryTutorialPanelsTest : public checkpointtest::CheckPointFixture,
                                  public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        CheckPointFixture::SetUp();
        if (IsSkipped()) return;
        // Pictures loaded by address come from the sample app's item folder, loaded as the frames tick.
        engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
        engine::Pools::resource = std::make_shared<engine::Resource>(juggler);
        engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
        game::AssetsPathConfig::MODE_PATH = testsupport::sampleAppDir() + "/assetsPath/mode/";
        game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, 1000);
        game::AcademyMediator::registerPanel();
        game::CentralCityMediator::registerPanel();
        game::BarbackMediator::registerPanel();
        game::ItemPanels::registerPanels();
        game::ResourceBuildingMediator::registerPanels();
        sampleRows();
        newcomersCity();
    }
    void TearDown() override {
        game::NoobView::hideAll();
        game::NoobView::resetForTests();
        game::CustomTaskDate::resetForTests();
        engine::Pools::movieClipManager.reset();
        engine::MovieClipManager::resetForTests();
        game::AssetsPathConfig::MODE_PATH = "assetsPath/mode/";
        _driver.reset();
        CheckPointFixture::TearDown();
    }

    std::string languageXml() const override { return sampleLocale("text.xml"); }
    std::string namesXml() const override {
        return withElementsOf(withElementsOf(withElementsOf(sampleLocale("databasename.xml"),
                                                            marchsetup::MarchSetUpFixture::namesXml()),
                                             citypanel::CityPanelFixture::namesXml()),
                              checkpointtest::CheckPointFixture::namesXml());
    }

    // The sample world's campaign of type 1, its stages and their rewards as the client reads them from the
    // sample app's database; the checkpoint beside the city leads to it.
    void sampleRows() {
        game::MyStaticData sample;
        ASSERT_TRUE(citytest::loadSampleDatabase(sample));
        for (const auto& entry : sample.checkPointInfo) store->checkPointInfo.add(entry.key, *entry.row);
        for (const auto& entry : sample.checkPointDetailInfo)
            store->checkPointDetailInfo.add(entry.key, *entry.row);
        for (uint32_t item = 30001; item <= 30005; ++item)
            if (auto row = sample.item.get(item)) store->item.add(item, *row);
        // The three troops the newcomer trains and marches, with their costs.
        for (uint32_t troop = 1; troop <= 3; ++troop)
            if (auto row = sample.armyType.get(troop)) store->armyType.add(troop, *row);
        // The academy's categories and studies, with their costs; the tutorial's items; the VIP levels.
        for (const auto& entry : sample.techTreeType) store->techTreeType.add(entry.key, *entry.row);
        for (const auto& entry : sample.techTreeComm) store->techTreeComm.add(entry.key, *entry.row);
        for (const auto& entry : sample.techTreeUplev) store->techTreeUplev.add(entry.key, *entry.row);
        for (uint32_t item : {STARTER_SPEED_UP, VIP_CARD})
            if (auto row = sample.item.get(item)) store->item.add(item, *row);
        for (const auto& entry : sample.vip) store->vip.add(entry.key, *entry.row);
        checkpointObject(kObject, 120, 400, SAMPLE_CAMPAIGN);
    }
    // The newcomer's answer to the book's stage list: the campaign's first stage, not yet taken.
    static void newcomersStages() {
        checkPointFrame(4, {{1001, 0, 0}});
        checkPointFrame(5, {});
    }

    // The newcomer's city as the tutorial's runs find it: an academy with
    // the sample world's categories and studies, barracks that train, two mine mills (the lower one the
    // tutorial's), a gift and no special item in the bag, a claimable main task, no VIP time, the
    // research speed-up held.
    void newcomersCity() {
        // The sample newcomer's city, in the first kingdom.
        game::CityData::cityDataFull->cityName = "Emberford";
        game::CityData::player->serverGroup = 1;
        // What the sample world gives a new city of each resource.
        game::PlayerVo& holder = *game::CityData::player;
        holder.coins = holder.wood = holder.stone = holder.food = holder.mineral =
            testpeer::PeerOptions::newcomer().resources;
        game::CityData::cityDataFull->buildData.reserve(64);
        record(3, 3, 2, 1003);
        record(37, 20, 1, 1037);
        record(38, 20, 3, 1038);
        // The barracks trains up to 50 at a time.
        levelRow(4, 2).effecttype1 = 2054;
        levelRow(4, 2).effectvalue1 = 50;
        shopbagtest::fill(*store);
        // The newcomer's bag holds no special item: the special tab the bag opens on is empty, as the
        // sample world's bag leaves it.
        if (auto special = game::ItemInfoData::getInstance().getItemVoByType(shopbagtest::SPECIAL, 0))
            game::ItemInfoData::getInstance().removeItemVo(special.get());
        for (const tasktest::TaskRow& r :
             {tasktest::TaskRow{1001, "3", 2, 1, 1, 3, 100, 300}, {1003, "task", 1, 1, 3, 4, 120, 500}})
            tasktest::addTaskRow(*store, r);
        auto& tasks = game::CustomTaskDate::Stance();
        tasks.taskData.emplace();
        for (auto [id, configId, status] : {std::tuple{1u, 1001u, 3u}, std::tuple{2u, 1003u, 2u}}) {
            game::TaskVo task;
            task.idTask = game::UInt64(id, 0);
            task.idConfigTask = configId;
            task.nStatus = status;
            tasks.updateTaskData(task);
        }
        shopbagtest::addStack(STARTER_SPEED_UP, STARTER_SPEED_UP, 1);
    }

    // The runs of the sample's tutorial inside panels.
    std::vector<PanelRun> runs() {
        return {
            {"the farm chosen for the empty plot and built",
             [] { game::CityLogic::showBuildUi(101, 30); },
             {4, 5}},
            {"the city hall's panel and its upgrade", [] { game::CityLogic::showBuildUi(1, 1); }, {9, 10}},
            {"the bag, its gifts and the first gift", [] { panel<game::ShopBagMediator>(); }, {15, 16, 17}},
            {"the claim of the first main task", [] { panel<game::TaskMediator>(); }, {22}},
            {"the barracks' first troop and its training",
             [] { game::CityLogic::showBuildUi(4, 5); },
             {103, 104}},
            {"the academy's second category",
             [] { game::CityLogic::showBuildUi(3, 3); },
             {203, 204, 205, 206}},
            {"the research's speed-up item",
             [] {
                 auto research = job(1003, 600, 300, game::TimeQueueType::TECH);
                 panel<game::UseItemMediator>(201u, 0u, game::UseIdObj(research->id));
             },
             {211}},
            {"the lower mine mill, its one-key box and its upgrade",
             [] { game::CityLogic::showBuildUi(20, 37); },
             {802, 803, 804}},
            {"the send-troops panel's choose-all and march", [this] { openSendTroops(); }, {302, 303}},
            {"the campaign's first stage, its troops and general",
             [] {
                 engine::JAlert::showRender<game::MapCheckPointAlertRender>(
                     engine::RenderParams{{"id", std::to_string(kObject)}});
                 newcomersStages();
             },
             {504, 505, 506, 507, 508, 509, 510}},
            {"the VIP window's activation and its item",
             [] {
                 game::VIPData::getInstance().dataDispose();    // no VIP time
                 shopbagtest::addStack(VIP_CARD, VIP_CARD, 1);  // the activation card the steps use
                 panel<game::VIPMediator>();
             },
             {517, 518}},
        };
    }

    template <typename T, typename... Args>
    static void panel(Args&&... args) {
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(
                engine::Mediator::create<T>(std::forward<Args>(args)...)));
    }

    // The stage of the size, with the windows, the dialogs and the tutorial's layer.
    void stageOf(const Size& size) {
        useAspect(size.aspect);
        game::Suspend::initilize(alerts, size.aspect.width, size.aspect.height);
        _driver = std::make_unique<testsupport::TouchDriver>(size.aspect.width, size.aspect.height);
        for (const auto& layer : layers()) _driver->stage()->addChild(layer);
        game::NoobView::resetForTests();
        game::NoobView::initLay(_layer);
    }
    std::vector<std::shared_ptr<rt::DisplayObject>> layers() const { return {windows, alerts, _layer}; }
    void tick() {
        rt::FileIo::waitIdle();
        rt::FileIo::poll();
        rt::AssetStore::updateAll();
        juggler->advanceTime(0.05);
        _driver->frame();
    }
    // A finger's tap in the middle of the highlight's hole, as the player answers the step.
    void tapHole() {
        const rt::Rectangle hole = game::NoobView::current()->rect()->hole();
        _driver->tap(hole.x + hole.width / 2, hole.y + hole.height / 2);
        for (int i = 0; i < 10; ++i) tick();
    }
    // The class of the view on top: the newest dialog or pop-over, else the newest panel.
    std::string topClass() const {
        for (const auto& layer : {alerts, windows})
            if (layer->numChildren() > 0) return describe(*layer->getChildAt(layer->numChildren() - 1));
        return "(nothing)";
    }
    void closeAll() {
        game::NoobView::hideAll();
        engine::JAlert::closeAll();
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        tick();
    }

    std::shared_ptr<rt::Sprite> _layer = std::make_shared<rt::Sprite>();
    std::unique_ptr<testsupport::TouchDriver> _driver;
};

TEST_P(GalleryTutorialPanelsTest, EveryStepInAPanelPassesTheChecksAndFramesItsControl) {
    const Size& size = kSizes[GetParam()];
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(namesXml()));
    std::vector<Shot> shots;
    stageOf(size);
    for (const PanelRun& run : runs()) {
        SCOPED_TRACE(run.name);
        game::NoobData::index = game::NoobData::OVER;  // the panel opens as the player opens it
        run.open();
        for (int i = 0; i < 10; ++i) tick();
        bool spoken = false;  // the step before was the adviser's words
        for (size_t at = 0; at < run.steps.size(); ++at) {
            const uint32_t step = run.steps[at];
            const std::string view = "tutorial-step-" + std::to_string(step);
            // The adviser's words go on to the next step without a tap on the panel.
            const std::optional<std::string> said = game::NoobData::getInstance().getWordByIndex(step);
            const bool words = said && !said->empty();
            if (at > 0 && !spoken) tapHole();
            game::TypeTexts::clearMissingWords();
            presentStep(
                step, [this] { tick(); }, 20);
            const bool framed = words || highlightShown();
            spoken = words;
            EXPECT_TRUE(framed) << view << " at " << size.label << " frames nothing";
            reportFindings(view, size, shootStep(folder, {view, &size, layers(), topClass()}, keys, shots),
                           kKnownDefects);
            for (const auto& layer : layers()) _driver->stage()->addChild(layer);
            if (!framed) break;
        }
        closeAll();
    }
    addToPage(folder, "tutorial-panels-" + fileLabel(size), sizeLabels(), shots);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTutorialPanelsTest, ::testing::Range(size_t{0}, kSizes.size()),
                         sizeTestName);

}  // namespace
}  // namespace gallery
