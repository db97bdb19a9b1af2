// The gallery's scenes: the home city and the country map around the
// player's city, built from the sample app folder at every size of the
// gallery, kept as pictures on the gallery's page and put through its four
// checks. A scene is a map larger than the window: only what the window
// shows of it is checked, as of a scrolling container.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GalleryChecks.h"
#include "GalleryPage.h"
#include "GallerySizes.h"
#include "engine/configs/StageConstants.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/city/SampleCity.h"
#include "game/module/map/country/view/CountryMapFixture.h"
#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "peer/PeerTutorial.h"
#include "runtime/render/ImageCodec.h"
#include "support/TestPaths.h"

namespace gallery {
namespace {

class GalleryScenesTest : public countrytest::CountryMapFixture {
protected:
    struct Scene {
        const char* name;
        std::function<std::shared_ptr<rt::DisplayObject>()> build;  // the scene, laid out and settled
    };

    std::string languageXml() const override { return sampleLocale("text.xml"); }
    std::string namesXml() const override { return sampleLocale("databasename.xml"); }

    std::vector<Scene> scenes() {
        return {
            {"city",
             [this]() -> std::shared_ptr<rt::DisplayObject> {
                 buildCity(citytest::builtCity());
                 seconds(2);
                 return city;
             }},
            {"country",
             [this]() -> std::shared_ptr<rt::DisplayObject> {
                 buildCountry();
                 placeSampleObjects();
                 sampleMonster();
                 settle();
                 return country;
             }},
        };
    }

    // The map's monster with the life and the time left that the sample world gives its wolves beside the
    // player's city: full life, a day before it leaves the map.
    void sampleMonster() {
        constexpr uint64_t kMonster = 5;
        auto build = game::MapInfoData::getInstnace().getVoById64(std::to_string(kMonster));
        if (!build) return;
        testpeer::PeerCity home;
        home.posX = game::CityData::player->sPosX;
        home.posY = game::CityData::player->sPosY;
        const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
        const testpeer::PeerMapObject wolves = testpeer::PeerTutorial::monsterBesideCity(home, now);
        build->nParam1 = wolves.life;
        build->nParam2 = wolves.fullLife;
        build->nParam7 = wolves.leaveTime;
        layer().refreshBuild(*build);
    }

    void dropScenes() {
        if (city) city->dispose();
        city.reset();
        if (country) country->dispose();
        country.reset();
        resetCountry();
        citytest::resetSceneStores();
        game::CountryData::getInstance().curServerGroup = 7;  // the kingdom the fixture's objects stand in
    }
};

TEST_F(GalleryScenesTest, EverySceneAtEverySizePassesTheChecks) {
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(namesXml()));
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        for (const Scene& scene : scenes()) {
            stageWidth = size.aspect.width;
            stageHeight = size.aspect.height;
            engine::StageConstants::stageWidth = stageWidth;
            engine::StageConstants::stageHeight = stageHeight;
            game::TypeTexts::clearMissingWords();
            std::shared_ptr<rt::DisplayObject> shown;
            ASSERT_NO_FATAL_FAILURE(shown = scene.build());
            ASSERT_TRUE(shown) << scene.name;
            // The window: what lies outside it is scrolled off, not off the stage.
            auto window = std::make_shared<rt::Sprite>();
            window->setClipRect(rt::Rectangle{0, 0, stageWidth, stageHeight});
            window->addChild(shown);
            const int width = int(stageWidth), height = int(stageHeight);
            Frames frames = drawFrames({window}, width, height, 0x101010);
            const std::string file = std::string(scene.name) + "-" + fileLabel(size) + ".png";
            rt::ImageCodec::savePng(frames.full, folder + "/" + file);
            shots.push_back({scene.name, size.label, describe(*shown), file});
            Picture picture{{window}, width, height, std::move(frames.full), std::move(frames.behindTexts),
                            keys,     {}};
            for (const auto& key : game::TypeTexts::missingWords()) picture.missingKeys.insert(key);
            for (const Finding& finding : allChecks(picture))
                ADD_FAILURE() << scene.name << " at " << size.label << ": " << checkName(finding.check)
                              << ": " << finding.element << " " << finding.detail;
            window->removeChildren();
            dropScenes();
        }
    }
    addToPage(folder, "scenes", sizeLabels(), shots);
}

}  // namespace
}  // namespace gallery
