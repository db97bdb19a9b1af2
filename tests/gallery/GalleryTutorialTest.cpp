// The gallery's tutorial: every step of the sample's tutorial that the HUD
// over the home city can present, as the tutorial presents it (the
// adviser's dialog with the step's text, or the highlight around the HUD's
// control), at every size of the gallery, kept on the gallery's page and put
// through its four checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GalleryChecks.h"
#include "GalleryPage.h"
#include "GallerySizes.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mainUI/HudFixture.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/ImageCodec.h"

namespace gallery {
namespace {

// The dialogs of the sample's tutorial, and the steps the HUD serves: the
// bag, the map switch, the task button, the buff button and the task bar.
const std::vector<uint32_t> kSteps = {1,   2,   7,   12,  13,  14,  18,  19,  20,  21,  23,  25,
                                      26,  27,  29,  30,  100, 102, 105, 107, 200, 202, 300, 400,
                                      500, 501, 502, 504, 512, 600, 700, 800, 900, 515, 516};

class GalleryTutorialTest : public hudtest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (IsSkipped()) return;
        game::NoobView::initLay(_layer);
    }
    void TearDown() override {
        game::NoobView::hideAll();
        game::NoobView::resetForTests();
        game::NoobData::resetForTests();
        HudFixture::TearDown();
    }

    // The step presented as the tutorial presents it, its dialog opened to the end.
    void present(uint32_t step) {
        game::NoobView::hideAll();
        game::NoobData::index = step;
        game::NoobData::isInNoob = true;
        game::NoobData::initUIed = true;  // the HUD was revealed as it was built
        game::NoobManager::getInstance().showStep();
        for (int i = 0; i < 40; ++i) {
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            juggler->advanceTime(0.05);
            driver->frame();
        }
    }

    std::shared_ptr<rt::Sprite> _layer = std::make_shared<rt::Sprite>();
};

TEST_F(GalleryTutorialTest, EveryStepTheHudPresentsPassesTheFourChecksAtEverySize) {
    const std::string folder = SARNHOLT_GALLERY_DIR;
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));
    std::vector<Shot> shots;
    for (const Size& size : kSizes) {
        game::NoobData::initUIed = false;  // so that the new HUD is revealed
        build(size.aspect);
        playerAndCity();
        showColumns();
        mode(false);
        for (uint32_t step : kSteps) {
            const std::string view = "tutorial-step-" + std::to_string(step);
            game::TypeTexts::clearMissingWords();
            present(step);
            EXPECT_TRUE(game::NoobData::isInNoob) << view << " at " << size.label << " was not presented";
            const int width = int(size.aspect.width), height = int(size.aspect.height);
            const std::vector<std::shared_ptr<rt::DisplayObject>> layers = {hud, windows, alerts, _layer};
            Frames frames = drawFrames(layers, width, height, 0x101010);
            for (const auto& layer : layers) driver->stage()->addChild(layer);
            const std::string file = view + "-" + fileLabel(size) + ".png";
            rt::ImageCodec::savePng(frames.full, folder + "/" + file);
            shots.push_back({view, size.label, describe(*_layer), file});
            Picture picture{layers, width, height, std::move(frames.full), std::move(frames.behindTexts),
                            keys,   {}};
            for (const auto& key : game::TypeTexts::missingWords()) picture.missingKeys.insert(key);
            for (const Finding& finding : allChecks(picture))
                ADD_FAILURE() << view << " at " << size.label << ": " << checkName(finding.check) << ": "
                              << finding.element << " " << finding.detail;
            closeEverything();
        }
        game::NoobView::hideAll();
    }
    addToPage(folder, "tutorial", sizeLabels(), shots);
}

}  // namespace
}  // namespace gallery
