// The gallery's tutorial over the country map: every step of the sample's tutorial
// whose highlight frames an object of the country map or its pop-up, in the state the road reaches it,
// presented as the tutorial presents it at every size of the gallery, kept on the gallery's page and put
// through its checks and the check of the tutorial's framing.
//
// The monster's step 400 frames nothing: its picture is its dialog, in
// GalleryTutorialTest.cpp. Left out, as no view can present them: 900, the
// harvest (no view creates its trigger); 519, after the VIP item's use
// (neither a view nor a text).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GalleryTutorial.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/data/type/ResourceType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/city/SampleCity.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/CountryMapFixture.h"
#include "game/module/map/country/view/SampleCountry.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/view/NoobView.h"
#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "runtime/display/Sprite.h"
#include "support/TestPaths.h"

namespace gallery {
namespace {

// A step and how the state it is presented in comes about.
struct Step {
    uint32_t number;
    std::function<void()> prepare;
};

// The home city's scene and the country map, built from the sample app folder.
class GalleryTutorialScenesTest : public countrytest::CountryMapFixture {
protected:
    void SetUp() override {
        CountryMapFixture::SetUp();
        if (IsSkipped()) return;
        game::NoobView::initLay(_layer);
    }
    void TearDown() override {
        game::NoobView::hideAll();
        CountryMapFixture::TearDown();
    }
    std::string languageXml() const override { return sampleLocale("text.xml"); }
    std::string namesXml() const override { return sampleLocale("databasename.xml"); }

    // The steps the country map frames: the checkpoint beside the city, the free resource's pop-up.
    std::vector<Step> countryStepsOf() {
        constexpr uint32_t CHECKPOINT = 7, FREE_FARM = 3;
        return {{503,
                 [this] {
                     buildCountry();
                     placeSampleObjects();
                     settle();
                     // As the road has it: step 500 went to the country map, which shows.
                     game::CountryData::getInstance().countrying = true;
                     game::NoobData::outCmpl = false;
                     game::NoobData::buildPos = cellOf(CHECKPOINT);
                 }},
                {301, [this] {
                     buildCountry();
                     placeSampleObjects();
                     // A farm of the first level: food, as the pop-up's picture shows it.
                     rt::Point cell = cellOf(FREE_FARM);
                     auto farm = object(FREE_FARM, uint32_t(cell.x), uint32_t(cell.y), 1, 200101);
                     farm->sType = game::ResourceType::FOOD;
                     farm->sLev = 1;
                     push(farm);
                     settle();
                     // The first tap on a free resource opens its pop-up in the tutorial's form.
                     game::NoobData::resCmpl = false;
                     game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
                     settle();
                     // The server's answer to the pop-up's query: the sample world's free farm, no one on it.
                     auto detail = std::make_shared<game::MapResourceDataReceiveVo>();
                     detail->i64MapDataID = game::UInt64(FREE_FARM, 0);
                     detail->sResourceType = game::ResourceType::FOOD;
                     detail->sResourceLev = 1;
                     detail->nLeftCapa = sampleFarmAmount();
                     game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, detail);
                     settle();
                 }}};
    }
    static uint32_t sampleFarmAmount() {
        for (const testpeer::PeerMapObject& o : testpeer::PeerMap::sampleObjects(testpeer::PeerCity{}))
            if (o.id == testpeer::PeerMap::SAMPLE_FARM) return o.amount;
        return 0;
    }
    static rt::Point cellOf(uint32_t id) {
        for (const countrytest::SampleObject& o : countrytest::kSampleObjects)
            if (o.id == id) return {double(o.x), double(o.y)};
        return {};
    }

    void dropScenes() {
        game::NoobView::hideAll();
        game::Suspend::closeAll();
        if (city) city->dispose();
        city.reset();
        if (country) country->dispose();
        country.reset();
        resetCountry();
        citytest::resetSceneStores();
        game::CountryData::getInstance().curServerGroup = 7;  // the kingdom the fixture's objects stand in
        game::NoobData::index = game::NoobData::OVER;
    }

    std::shared_ptr<rt::Sprite> _layer = std::make_shared<rt::Sprite>();
};

TEST_F(GalleryTutorialScenesTest, EveryStepOverAMapPassesTheChecksAndFramesItsObject) {
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(namesXml()));
    std::vector<Shot> shots;
    const std::vector<Step> steps = countryStepsOf();
    for (const Size& size : kSizes) {
        for (const Step& step : steps) {
            const std::string view = "tutorial-step-" + std::to_string(step.number);
            stageWidth = size.aspect.width;
            stageHeight = size.aspect.height;
            engine::StageConstants::stageWidth = stageWidth;
            engine::StageConstants::stageHeight = stageHeight;
            game::Suspend::initilize(hints, stageWidth, stageHeight);
            game::NoobView::resetForTests();
            game::NoobView::initLay(_layer);
            stage->addChild(hints);
            stage->addChild(_layer);
            game::TypeTexts::clearMissingWords();
            ASSERT_NO_FATAL_FAILURE(step.prepare());
            // The camera's move and zoom take two seconds; the frame follows.
            presentStep(
                step.number, [this] { frame(0.05); }, 60);
            EXPECT_TRUE(highlightShown()) << view << " at " << size.label << " frames nothing";
            std::shared_ptr<rt::DisplayObject> scene =
                city ? std::static_pointer_cast<rt::DisplayObject>(city) : country;
            ASSERT_TRUE(scene) << view;
            // The window: what lies outside it is scrolled off, not off the stage.
            auto window = std::make_shared<rt::Sprite>();
            window->setClipRect(rt::Rectangle{0, 0, stageWidth, stageHeight});
            window->addChild(scene);
            reportFindings(
                view, size,
                shootStep(folder, {view, &size, {window, hints, _layer}, describe(*scene)}, keys, shots));
            window->removeChildren();
            dropScenes();
        }
    }
    addToPage(folder, "tutorial-scenes", sizeLabels(), shots);
}

}  // namespace
}  // namespace gallery
