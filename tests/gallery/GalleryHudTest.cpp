// The gallery's HUD over the home city: the HUD with every column button
// shown, as the HUD's own pictures show it, over the city scene of the
// sample app folder, at every size of the gallery, kept on the gallery's
// page and put through its checks.

#include <gtest/gtest.h>

#include <filesystem>

#include "CityUnderHud.h"
#include "GalleryChecks.h"
#include "GalleryPage.h"
#include "GallerySizes.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mainUI/HudFixture.h"
#include "game/module/map/city/CityScene.h"
#include "runtime/render/ImageCodec.h"
#include "support/TestPaths.h"

namespace gallery {
namespace {

class GalleryHudTest : public hudtest::HudFixture {
protected:
    // The first sample portrait in the head, as after the hero's reply.
    void heroPortrait() {
        game::HeroIconCfgVo icon;
        icon.id = icon.icon = icon.mode = 1;
        icon.catalog = "hero";
        store->heroIcon.add(1, icon);
        game::CityData::player->hero.lookface = 1;
        game::CityData::player->hero.lev = 12;
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::HERO_INFO_MESSAGE);
    }

    CityUnderHud _city;
};

TEST_F(GalleryHudTest, TheHudOverTheCityAtEverySizePassesTheChecks) {
    ASSERT_TRUE(_city.loadSample());
    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        build(size.aspect);
        playerAndCity();
        heroPortrait();
        showColumns();
        mode(false);
        game::TypeTexts::clearMissingWords();
        auto city = _city.layOut(size, [this] {
            juggler->advanceTime(0.016);
            driver->frame();
        });
        ASSERT_TRUE(city) << size.label;
        picturesArrive();
        const int width = int(size.aspect.width), height = int(size.aspect.height);
        const std::vector<std::shared_ptr<rt::DisplayObject>> layers = {_city.window(), hud, windows, alerts};
        Frames frames = drawFrames(layers, width, height, 0x101010);
        for (size_t i = 1; i < layers.size(); ++i) driver->stage()->addChild(layers[i]);
        const std::string file = "hud-city-" + fileLabel(size) + ".png";
        rt::ImageCodec::savePng(frames.full, folder + "/" + file);
        shots.push_back({"hud-city", size.label, describe(*hud), file});
        Picture picture{layers, width, height, std::move(frames.full), std::move(frames.behindTexts),
                        keys,   {}};
        for (const auto& key : game::TypeTexts::missingWords()) picture.missingKeys.insert(key);
        for (const Finding& finding : allChecks(picture))
            ADD_FAILURE() << "hud-city at " << size.label << ": " << checkName(finding.check) << ": "
                          << finding.element << " " << finding.detail;
        city->dispose();
        closeEverything();
    }
    addToPage(folder, "scenes-hud", sizeLabels(), shots);
}

}  // namespace
}  // namespace gallery
