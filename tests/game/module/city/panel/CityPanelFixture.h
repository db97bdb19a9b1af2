// The city's building panels over the sample UI pack: fresh stores, a city
// with a few buildings and plots, configuration rows of small readable
// numbers, a language table whose texts are their own key paths, the panel
// switchboard on a window layer, the dialogs on an alert layer, building
// pictures painted into the map atlas, and the frame clock driven by hand.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/display/STextField.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/panel/CityPanels.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/FileIo.h"
#include "runtime/render/Texture.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"
#include "support/UiPackSupport.h"

namespace citypanel {

inline constexpr int64_t kNow = 1767225600;

// The stage of each aspect code.
struct Aspect {
    const char* code;
    double width;
    double height;
};
inline const std::vector<Aspect> kAspects = {
    {"43", 1024, 768}, {"32", 960, 640}, {"1610", 1024, 640}, {"159", 1066, 640}, {"169", 1136, 640}};
// An upright phone (an 800 x 1280 window): its ratio is of the 16:10 class,
// its stage the window divided by the class's scale (800 / 640).
inline const Aspect kUprightPhone = {"1610", 640, 1024};
// Every stage a layout must hold at: each of `kAspects`, then the upright phone.
inline const std::vector<Aspect> kEverySize = [] {
    std::vector<Aspect> sizes = kAspects;
    sizes.push_back(kUprightPhone);
    return sizes;
}();

// The aspect of a code of `kAspects` ("169", "43", ...).
inline const Aspect& aspectOf(const std::string& code) {
    for (const Aspect& aspect : kAspects)
        if (aspect.code == code) return aspect;
    throw std::invalid_argument("no aspect " + code);
}

// The sample app's own language table, so that pictures read as the game does; empty when absent.
inline std::string sampleTextXml() {
    std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/text.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class CityPanelFixture : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        _setUp = true;
        setNow(kNow);
        useAspect(kAspects.back());
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        juggler = std::make_shared<rt::Juggler>();
        engine::StageConstants::juggler = juggler;
        engine::PanelManager::resetForTests();
        engine::PanelManager::instance().initParent(windows);
        game::ViewManager::resetForTests();
        game::ViewManager::instance().initialize();
        game::BuildingPanels::resetForTests();
        game::BuildingPanelOpeners::resetForTests();
        game::CityPanels::registerPanels();
        game::NoobManager::resetForTests();
        game::NoobData::resetForTests();
        game::NoobData::index = game::NoobData::OVER;  // no tutorial step holds the panels back
        mapAtlas();
        rows();
        city();
        for (const std::string& type :
             {game::EventType::SHOW_TASK_BUILD, std::string(game::ViewManager::REMOVE_ALL_PANEL)})
            _listeners.emplace_back(engine::Pools::eventDispatcher->addEventListener(
                type, [this, type](rt::Event&) { busEvents.push_back(type); }));
    }
    void TearDown() override {
        // A test skipped for want of the sample app folder set nothing up beyond the stores.
        if (!_setUp) return StoreTest::TearDown();
        _listeners.clear();
        engine::PanelManager::instance().removeAllPanel();
        engine::JAlert::resetForTests();
        game::Suspend::resetForTests();
        game::ViewManager::resetForTests();
        engine::PanelManager::resetForTests();
        game::BuildingPanels::resetForTests();
        game::BuildingPanelOpeners::resetForTests();
        game::NoobManager::resetForTests();
        game::NoobData::resetForTests();
        game::SendActionManager::getInstance().resetForTests();
        engine::StageConstants::resetForTests();
        engine::GameConfig::resetForTests();
        StoreTest::TearDown();
    }

    std::string languageXml() const override { return languageOfKeys(); }
    std::string namesXml() const override {
        std::string xml = "<names>";
        for (int t = 1; t <= 22; ++t)
            xml += "<buildName" + std::to_string(t) + ">Name" + std::to_string(t) + "</buildName" +
                   std::to_string(t) + "><buildDes" + std::to_string(t) + ">About " + std::to_string(t) +
                   "</buildDes" + std::to_string(t) + ">";
        return xml + "<itemName700050>Seal</itemName700050></names>";
    }
    // Texts that read as their key paths, for the keys the panels use.
    static std::string languageOfKeys() {
        std::string xml = "<language>";
        for (const char* key : {"removal",
                                "buildUpgrade",
                                "buildBuild",
                                "buildUpgradeImmediately",
                                "buildBuildImmediately",
                                "cannel",
                                "tempWord11",
                                "tempWord12",
                                "tempWord13",
                                "tempWord14",
                                "tempWord15",
                                "tempWord348",
                                "tempWord349",
                                "tempWord352",
                                "tempWord353",
                                "tempWord354",
                                "tempWord355",
                                "tempWord357",
                                "tempWord360",
                                "tempWord370",
                                "tempWord399",
                                "tempWord401",
                                "tempWord402",
                                "tempWord403",
                                "tempWord407",
                                "tempWord408",
                                "tempWord16",
                                "tempWord17",
                                "tempWord18",
                                "tempWord19",
                                "tempWord347",
                                "oldTime",
                                "needTime",
                                "conditonYesDes",
                                "conditionNoDes",
                                "award",
                                "cost",
                                "conditionNo",
                                "buildQueueFull",
                                "leftTime",
                                "immediatelyDes",
                                "immediatelyNoPrice",
                                "shopNoPrice",
                                "des"})
            xml += std::string("<") + key + ">" + key + "</" + key + ">";
        xml += "<diLevelName>{1} level {0}</diLevelName><cityLevelOpen>needs {1} {0}</cityLevelOpen>";
        xml +=
            "<speedUp><type1>speedUp.type1</type1><type2>speedUp.type2</type2><type3>speedUp.type3</type3>"
            "<type4>speedUp.type4</type4></speedUp>";
        xml += "<alert><title><hint>alert.title.hint</hint></title></alert>";
        xml += "<ChangeNameView><buttonDes>ChangeNameView.buttonDes</buttonDes></ChangeNameView>";
        xml += "<activity><gotoBtn>activity.gotoBtn</gotoBtn><get>activity.get</get></activity>";
        xml += "<resource><score>resource.score</score><exp>resource.exp</exp></resource>";
        xml += "<builderDetailList><buildrankMaxlev>one key</buildrankMaxlev></builderDetailList>";
        xml +=
            "<buildBuilding><title>buildBuilding.title</title><cityIn>buildBuilding.cityIn</cityIn>"
            "<cityOut>buildBuilding.cityOut</cityOut></buildBuilding>";
        xml += "<day>d</day><hour>h</hour><min>m</min><second>s</second>";
        return xml + "</language>";
    }

    void useAspect(const Aspect& aspect) {
        engine::GameConfig::WIDTH_HEIGHT_RATIO = aspect.code;
        engine::StageConstants::stageWidth = aspect.width;
        engine::StageConstants::stageHeight = aspect.height;
        engine::JAlert::resetForTests();
        game::Suspend::resetForTests();
        alerts = std::make_shared<rt::Sprite>();
        game::AlertLogic::initilize(alerts);
    }

    // One picture per level in the map atlas, painted in the building's colour.
    // The building pictures of every type and level, drawn once a process: each test gets textures of
    // its own over copies of them, so that nothing a test does to its textures reaches the next.
    static const std::vector<std::pair<std::string, rt::PixelData>>& buildingPictures() {
        static const auto pictures = [] {
            std::vector<std::pair<std::string, rt::PixelData>> drawn;
            for (int type = 1; type <= 22; ++type)
                for (int level = 1; level <= 5; ++level) {
                    const uint32_t shade = 0x40 + uint32_t(type) * 8;
                    drawn.emplace_back(
                        "build_" + std::to_string(type) + "_" + std::to_string(level),
                        testsupport::makePixels(120, 96 + level * 4, [shade](int x, int y) {
                            const bool roof = y < 30 && std::abs(x - 60) < 60 - y * 2;
                            return roof ? 0xB8423AFFu
                                        : ((shade << 24) | (0x70u << 16) | (0x50u << 8) | 0xFFu);
                        }));
                }
            return drawn;
        }();
        return pictures;
    }
    void mapAtlas() {
        auto store = std::make_shared<rt::AssetStore>();
        for (const auto& [name, pixels] : buildingPictures())
            store->addTexture(name, rt::Texture::fromPixels(rt::PixelData(pixels)));
        engine::Pools::isoAssetsManager = store;
    }

    // The stored level row, made with the defaults below the first time.
    game::BuildUplevCfgVo& levelRow(uint32_t type, uint32_t level) {
        if (auto held = store->buildUplev.get(type * 100 + level))
            return const_cast<game::BuildUplevCfgVo&>(*held);
        game::BuildUplevCfgVo row;
        row.id = type * 100 + level;
        row.type = type;
        row.lev = level;
        row.icon = "build_" + std::to_string(type) + "_" + std::to_string(level);
        row.buildcosttime = 100 * level;
        row.destroycosttime = 60;
        row.spendwood = 100 * level;
        row.spendstone = 50 * level;
        row.awardheroexp = 10 * level;
        row.awardscore = 5 * level;
        store->buildUplev.add(row.id, row);
        return const_cast<game::BuildUplevCfgVo&>(*store->buildUplev.get(row.id));
    }
    void rows() {
        for (uint32_t type = 1; type <= 22; ++type) {
            game::BuildCommonCfgVo common;
            common.type = type;
            common.name = "buildName" + std::to_string(type);
            common.des = "buildDes" + std::to_string(type);
            common.maxlevel = type == 22 ? 1 : 5;
            common.canbuild = type >= 3 ? 1 : 0;
            common.postype = type >= 17 && type != 21 ? 2 : 1;
            common.canbuildmulti = type >= 17 ? 1 : 0;
            store->buildCommon.add(type, common);
            for (uint32_t level = 1; level <= 5; ++level) levelRow(type, level);
        }
    }
    // Slot 1 city hall 3, slot 5 barracks 2, slot 6 farm 2, slot 7 farm 4,
    // slot 8 an inner plot, slot 30 an outer plot.
    void city() {
        auto& full = game::CityData::cityDataFull;
        full = std::make_shared<game::CityDataFull>();
        full->cityId = 7;
        full->buildData.reserve(64);
        record(1, 1, 3, 1001);
        record(5, 4, 2, 1005);
        record(6, 17, 2, 1006);
        record(7, 17, 4, 1007);
        record(8, 100, 1, 0);
        record(30, 101, 1, 0);
        auto player = std::make_shared<game::PlayerVo>();
        player->cash = 500;
        player->wood = 1000;
        player->stone = 1000;
        player->food = 1000;
        player->mineral = 1000;
        game::CityData::player = player;
        game::TimeQueueData::getInstance().setTimeList({});
    }
    static game::BuildDataVo& record(uint32_t index, uint32_t type, uint32_t level, uint32_t id) {
        game::BuildDataVo vo;
        vo.index = index;
        vo.type = type;
        vo.level = level;
        vo.id = game::UInt64(id, 0);
        vo.defaultType = index >= 29 ? 101 : 100;
        auto& list = game::CityData::cityDataFull->buildData;
        list.push_back(vo);
        return list.back();
    }
    static game::BuildDataVo* slot(uint32_t index) {
        return game::CityData::cityDataFull->getBuildByIndex(index);
    }
    // A gold-shop speed-up of `seconds` for `price` gold (item `itemId` of that item
    // sort: 201 jobs in the city, 202 marches), which prices time.
    void speedUpOffer(uint32_t seconds, uint32_t price, uint32_t itemId = 10001, uint32_t sort = 201) {
        game::ItemCfgVo row;
        row.id = itemId;
        row.sort = sort;
        store->item.add(row.id, row);
        game::GoodsVo vo;
        vo.nItemType = row.id;
        vo.nItemData1 = seconds;
        vo.sBuyAmount = 1;
        vo.sShopType = 1001;
        vo.index = game::GoodsVo::makeIndex(1001, row.id, seconds, 0, 1);
        vo.setPrice(price);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }

    // A job of a building: `left` seconds to go out of `total`.
    static std::shared_ptr<game::TimeQueueVo> job(uint32_t targetId, int64_t total, int64_t left,
                                                  uint32_t type = 1, uint32_t help = 0) {
        auto vo = std::make_shared<game::TimeQueueVo>();
        vo->id = game::UInt64(targetId + 50000, 0);
        vo->targetId = game::UInt64(targetId, 0);
        vo->type = type;
        vo->subType = 12;
        vo->startTime = uint32_t(kNow - (total - left));
        vo->endTime = int32_t(kNow + left);
        vo->setIsUseHelp(help);
        game::TimeQueueData::getInstance().timeList()->push_back(vo);
        return vo;
    }
    void frame(double seconds = 0.1) { juggler->advanceTime(seconds); }
    // Pictures addressed by item paths come from the sample app's folder, loaded as the frames
    // tick (the folder is cleared with the rest of the configuration at the end).
    void useSampleItemPictures() {
        engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
        engine::Pools::resource = std::make_shared<engine::Resource>(juggler);
    }
    // Frames in which the pictures loaded by address arrive, one load a frame.
    void settleLoads(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            rt::AssetStore::updateAll();
            frame();
        }
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }
    // A panel closed as a player closes it, by the back button of its frame.
    template <class Panel>
    void closeByBack(const std::shared_ptr<Panel>& panel) {
        tap(panel->panel()->btn_back);
        frame();
    }
    static void updated(uint32_t index) {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_BUILD_UPDATE_INFO, false,
                                                          index);
    }
    // The newest standard dialog, and a press on its button of that flag.
    static std::shared_ptr<engine::DefaultAlertRender> dialog() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
    }
    static std::string dialogTitle() {
        auto render = std::dynamic_pointer_cast<game::AlertDefaultRender>(dialog());
        return render && render->title2() ? render->title2()->text() : std::string();
    }
    static void press(uint32_t flag) {
        auto render = dialog();
        ASSERT_TRUE(render);
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == flag) {
                tap(render->btns()[i]);
                return;
            }
        FAIL() << "no button " << flag;
    }
    // The protocol and action of each request the client wrote, waiting for `count`.
    static std::vector<std::pair<uint32_t, uint32_t>> requests(const nettest::LoopbackGameConnection& server,
                                                               size_t count) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& frame : server.frames(count))
            if (frame.size() >= 6) out.emplace_back(frame[2] | frame[3] << 8, frame[4] | frame[5] << 8);
        return out;
    }
    // Draws the windows and dialogs at the aspect over a plain backdrop, kept
    // as `name-code` when SARNHOLT_TEST_SHOTS asks for pictures; the number of
    // colours drawn.
    size_t drawPanels(const Aspect& aspect, const std::string& name) const {
        return testsupport::drawLayers({windows, alerts}, int(aspect.width), int(aspect.height), 0x101010,
                                       name + "-" + aspect.code);
    }
    template <typename T>
    static std::shared_ptr<T> openPanel() {
        return std::dynamic_pointer_cast<T>(
            engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<T>()));
    }

    std::shared_ptr<rt::Sprite> windows = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> alerts;
    std::shared_ptr<rt::Juggler> juggler;
    std::vector<std::string> busEvents;

private:
    std::vector<rt::ScopedListener> _listeners;
    bool _setUp = false;  // past the check for the sample app folder
};

}  // namespace citypanel
