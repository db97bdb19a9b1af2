// The gallery's tutorial: every step of the sample's tutorial that the HUD
// over the home city can present, as the tutorial presents it (the
// adviser's dialog with the step's text, or the highlight around the HUD's
// control, a row of its queue strip among them), at every size of the
// gallery, kept on the gallery's page and put through its checks and,
// for a highlight, the check of its framing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CityUnderHud.h"
#include "CountryUnderHud.h"
#include "GalleryTutorial.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/mainUI/HudFixture.h"
#include "game/module/map/city/view/CityMap.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/PeerHero.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/FileIo.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/Texture.h"
#include "support/TestPaths.h"

namespace gallery {
namespace {

// The dialogs of the sample's tutorial, and the steps the HUD serves: the
// bag, the map switch, the task button, the buff button and the task bar;
// then the map switch's later steps in the city. The steps inside panels (504's
// words, which the campaign book's opening brings, among them) and
// over the maps are in GalleryTutorialPanelsTest.cpp and
// GalleryTutorialScenesTest.cpp.
const std::vector<uint32_t> kSteps = {1,   2,   7,   12,  13,  14,  18,  19,  20,  21,  23,  25,
                                      26,  27,  29,  30,  100, 102, 105, 107, 200, 202, 300, 400,
                                      500, 501, 502, 512, 600, 700, 800, 900, 515, 516, 24,  106};

// The dialogs the tutorial shows over the country map: the map is drawn behind them, the HUD in its map
// form.
const std::set<uint32_t> kCountrySteps = {300, 400, 501, 502, 512};

// None: every step of the HUD frames its control on the stage.
const std::vector<StepDefect> kKnownDefects = {};

class GalleryTutorialTest : public hudtest::HudFixture {
protected:
    // The sample's names (buildings, troops) first, as the queue strip names its jobs by them.
    std::string namesXml() const override {
        return withElementsOf(sampleLocale("databasename.xml"), HudFixture::namesXml());
    }
    void SetUp() override {
        HudFixture::SetUp();
        if (IsSkipped()) return;
        game::NoobView::initLay(_layer);
    }
    void TearDown() override {
        game::NoobView::hideAll();
        game::NoobZero::resetForTests();
        game::NoobView::resetForTests();
        game::NoobData::resetForTests();
        HudFixture::TearDown();
    }

    // The step presented as the tutorial presents it, its dialog opened to the end.
    void present(uint32_t step) {
        presentStep(step, [this] { tick(); });
    }
    void tick() {
        rt::FileIo::waitIdle();
        rt::FileIo::poll();
        juggler->advanceTime(0.05);
        driver->frame();
    }

    // A running job of that sub-type for the building with that id, its slot in that status, shown on the
    // queue strip; a building's job names the building and the level it goes to.
    void running(uint32_t buildingId, uint32_t status, uint32_t subType, uint32_t type = 1) {
        auto vo = job(buildingId, 600, 420, type);
        vo->subType = subType;
        for (auto& build : game::CityData::cityDataFull->buildData)
            if (build.id == game::UInt64(buildingId, 0)) {
                build.status = status;
                if (type == 1) {
                    vo->data1 = build.type;
                    vo->data4 = build.level + (status == 2 ? 1 : 0);
                }
            }
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    }
    // The player's city as the sample world has it: kingdom 1, at (80, 350), where the country map opens;
    // its hero in the HUD's head.
    void sampleWorldCity() {
        game::CityData::player->serverGroup = game::CityData::player->oldServerGroup = 1;
        game::CityData::player->sPosX = 80;
        game::CityData::player->sPosY = 350;
        sampleHero();
    }
    // The sample's portraits, then the record the sample server answers the hero query with, through the
    // client's reader: level 5, no portrait chosen yet (the client shows the first).
    void sampleHero() {
        for (const auto& entry : _city.sample().heroIcon) store->heroIcon.add(entry.key, *entry.row);
        const std::vector<uint8_t> frame = testpeer::PeerHero::heroFrame(
            game::CityData::cityDataFull->cityId, testpeer::PeerHero::sampleAccountHero(), true);
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // The HUD in the form of the country map or of the city, its switch leading back or out as the map
    // layer's answer turns it.
    void onTheMap(bool country) {
        mode(country);
        if (country == _switchOnTheMap) return;
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CHANGE_MAIN_BTN, false, country);
        _switchOnTheMap = country;
    }
    void noJobs() {
        game::TimeQueueData::getInstance().setTimeList({});
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    }

    std::shared_ptr<rt::Sprite> _layer = std::make_shared<rt::Sprite>();
    // The home city behind the HUD, as the adviser's words point at it, and the country map around it.
    CityUnderHud _city;
    // Its buildings: the sample world's city, the one the tutorial's panels show.
    const std::vector<game::BuildDataVo> _sampleCity = CityUnderHud::sampleWorldCity();
    CountryUnderHud _country;
    bool _switchOnTheMap = false;
};

TEST_F(GalleryTutorialTest, EveryStepTheHudPresentsPassesTheChecksAtEverySize) {
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));
    ASSERT_TRUE(_city.loadSample());
    ASSERT_TRUE(_country.loadSample());
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        game::NoobData::initUIed = false;  // so that the new HUD is revealed
        build(size.aspect);
        playerAndCity();
        sampleWorldCity();
        showColumns();
        _switchOnTheMap = false;
        // The city's steps over the city, then the map's over the map: one scene at a time, as the client
        // has it (the two share the ground's picture pool).
        for (const bool mapSteps : {false, true}) {
            std::shared_ptr<game::CityMap> city;
            if (mapSteps)
                ASSERT_TRUE(_country.layOut(size, *driver->stage(), [this] { tick(); })) << size.label;
            else
                ASSERT_TRUE(city = _city.layOut(
                                size, [this] { tick(); }, &_sampleCity))
                    << size.label;
            onTheMap(mapSteps);
            for (uint32_t step : kSteps) {
                if (kCountrySteps.contains(step) != mapSteps) continue;
                const std::string view = "tutorial-step-" + std::to_string(step);
                game::TypeTexts::clearMissingWords();
                present(step);
                EXPECT_TRUE(game::NoobData::isInNoob) << view << " at " << size.label << " was not presented";
                std::vector<std::shared_ptr<rt::DisplayObject>> layers = {hud, windows, alerts, _layer};
                layers.insert(layers.begin(), mapSteps ? _country.window() : _city.window());
                reportFindings(view, size,
                               shootStep(folder, {view, &size, layers, describe(*_layer)}, keys, shots),
                               kKnownDefects);
                for (const auto& layer : layers) driver->stage()->addChild(layer);
                closeEverything();
            }
            game::NoobView::hideAll();
            if (city) city->dispose();
            _country.drop();
        }
    }
    addToPage(folder, "tutorial", sizeLabels(), shots);
}

// The queue strip's rows over the home city, and the map switch over the country map.
TEST_F(GalleryTutorialTest, EveryStepOnTheQueueStripPassesTheChecksAndFramesItsButton) {
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));
    constexpr uint32_t FARM = 1030, CITY_HALL = 1001, ACADEMY = 1009;
    constexpr uint32_t BUILD = 11, UPGRADE = 12, STUDY = 21;  // the jobs' sub-types
    constexpr uint32_t WAY_HOME = 513;                        // taken on the country map
    const std::vector<std::pair<uint32_t, std::function<void()>>> steps = {
        // The farm built on the empty plot, then the city hall's upgrade.
        {6,
         [this] {
             game::BuildDataVo& farm = *slot(30);
             farm.type = game::BuildType::FARM;
             farm.id = game::UInt64(FARM, 0);
             running(FARM, 1, BUILD);
         }},
        {11, [this] { running(CITY_HALL, 2, UPGRADE); }},
        // The academy's research.
        {208, [this] { running(ACADEMY, 0, STUDY, game::TimeQueueType::TECH); }},
        {210, [this] { running(ACADEMY, 0, STUDY, game::TimeQueueType::TECH); }},
        // The way home from the country map.
        {WAY_HOME, [this] { onTheMap(true); }},
    };
    ASSERT_TRUE(_city.loadSample());
    ASSERT_TRUE(_country.loadSample());
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        game::NoobData::initUIed = false;  // so that the new HUD is revealed
        build(size.aspect);
        playerAndCity();
        sampleWorldCity();
        record(9, game::BuildType::STUDY_SCHOOL, 2, ACADEMY);
        // The city drawn behind; the strip's jobs stay on the fixture's buildings.
        const auto jobsCity = game::CityData::cityDataFull;
        _switchOnTheMap = false;
        auto city = _city.layOut(
            size, [this] { tick(); }, &_sampleCity);
        ASSERT_TRUE(city) << size.label;
        game::CityData::cityDataFull = jobsCity;
        showColumns();
        for (const auto& [step, prepare] : steps) {
            const std::string view = "tutorial-step-" + std::to_string(step);
            onTheMap(false);
            game::TypeTexts::clearMissingWords();
            prepare();
            if (step == WAY_HOME) {
                // The city's scene gives way to the map's, as the client has one at a time.
                city->dispose();
                ASSERT_TRUE(_country.layOut(size, *driver->stage(), [this] { tick(); })) << size.label;
            }
            for (int i = 0; i < 5; ++i) driver->frame();
            present(step);
            EXPECT_TRUE(highlightShown()) << view << " at " << size.label << " frames nothing";
            std::vector<std::shared_ptr<rt::DisplayObject>> layers = {hud, windows, alerts, _layer};
            layers.insert(layers.begin(), step == WAY_HOME ? _country.window() : _city.window());
            reportFindings(view, size, shootStep(folder, {view, &size, layers, describe(*hud)}, keys, shots));
            for (const auto& layer : layers) driver->stage()->addChild(layer);
            closeEverything();
            noJobs();
        }
        game::NoobView::hideAll();
        city->dispose();  // again: nothing the second time
        _country.drop();
    }
    addToPage(folder, "tutorial-queue", sizeLabels(), shots);
}

// The steps the home city's scene frames, under the HUD: the camera moves to the building, then frames it.
TEST_F(GalleryTutorialTest, EveryStepOverTheCityPassesTheChecksAndFramesItsBuilding) {
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));
    ASSERT_TRUE(_city.loadSample());
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        for (uint32_t step : {3u, 8u, 101u, 201u, 801u}) {
            const std::string view = "tutorial-step-" + std::to_string(step);
            game::NoobData::initUIed = false;  // so that the new HUD is revealed
            build(size.aspect);
            playerAndCity();
            sampleWorldCity();
            showColumns();
            auto city = _city.layOut(
                size, [this] { tick(); }, &_sampleCity);
            ASSERT_TRUE(city) << size.label;
            game::TypeTexts::clearMissingWords();
            // The camera's move and zoom take two seconds; the frame follows.
            presentStep(
                step, [this] { tick(); }, 60);
            EXPECT_TRUE(highlightShown()) << view << " at " << size.label << " frames nothing";
            std::vector<std::shared_ptr<rt::DisplayObject>> layers = {_city.window(), hud, windows, alerts,
                                                                      _layer};
            reportFindings(view, size, shootStep(folder, {view, &size, layers, describe(*city)}, keys, shots),
                           kKnownDefects);
            for (const auto& layer : layers) driver->stage()->addChild(layer);
            closeEverything();
            game::NoobView::hideAll();
            city->dispose();
        }
    }
    addToPage(folder, "tutorial-city", sizeLabels(), shots);
}

// The intro of a first sign-in, then the step-0 dialog that a finger's tap on it opens over it.
TEST_F(GalleryTutorialTest, TheIntroAndItsDialogPassTheChecksAtEverySize) {
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));
    std::ifstream file(testsupport::sampleAppDir() + "/assets/FirstBg.jpg", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    auto background = rt::ImageCodec::decode(bytes);
    ASSERT_TRUE(background) << "the sample app's FirstBg.jpg";
    const auto texture = rt::Texture::fromPixels(std::move(*background));
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        build(size.aspect);
        playerAndCity();
        engine::Pools::assetsManager->addTexture(game::NoobZero::BACKGROUND, texture);
        game::NoobZero::initLay(_layer);
        const std::vector<std::shared_ptr<rt::DisplayObject>> layers = {hud, windows, alerts, _layer};
        game::TypeTexts::clearMissingWords();
        game::NoobData::zeroed = false;
        present(0);
        for (int i = 0; i < 70; ++i) tick();  // the text has scrolled up
        reportFindings("tutorial-intro", size,
                       shootStep(folder, {"tutorial-intro", &size, layers, describe(*_layer)}, keys, shots));
        for (const auto& layer : layers) driver->stage()->addChild(layer);
        game::TypeTexts::clearMissingWords();
        ASSERT_TRUE(press(game::NoobZero::NAME));
        for (int i = 0; i < 40; ++i) tick();
        reportFindings("tutorial-step-0", size,
                       shootStep(folder, {"tutorial-step-0", &size, layers, describe(*_layer)}, keys, shots));
        for (const auto& layer : layers) driver->stage()->addChild(layer);
        game::NoobView::hideAll();
        game::NoobZero::resetForTests();
    }
    addToPage(folder, "tutorial-intro", sizeLabels(), shots);
}

}  // namespace
}  // namespace gallery
