/*
 * Runs the toasts, the item flight, the notice, the card, the grid, the city arrow and the
 * resource flights once with the sample pack's art, then builds number clips of three glyph sets
 * and checks that each character gets an image. Without the sample pack the test is skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/customUI/hint/Announcement.h"
#include "game/customUI/hint/CityHint.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ItemHintView.h"
#include "game/customUI/hint/ResourceHint.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/type/ResourceType.h"
#include "support/UiPackSupport.h"

using game::HintView;

namespace {

// Every picture the overlays name is in the sample UI pack.
class SamplePackOverlaysTest : public hinttest::HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        HintView::initLay(layer, resLayer);
    }
};

TEST_F(SamplePackOverlaysTest, OverlaysAndEveryGlyphBuildFromTheSamplePack) {
    HintView::hint("toast");
    HintView::hint("top", {}, {}, 1);
    HintView::hint("", {{"item/1.img", 3, 2}});
    HintView::showAnnouncement("notice");
    HintView::showGeneral("hero/1.img", nullptr);
    HintView::hintItems({std::string("item/2.img")});
    game::CityHint::getInstace()->setPoint({0, 0}, {5000, 0});
    for (uint32_t kind : {1u, 2u, 3u, 4u, 5u, 6u, 20u}) HintView::showResource(kind, {0, 0, 100, 100});
    // Long enough for the resource flights to end and leave their layer, which is checked next.
    run(7);
    EXPECT_EQ(resLayer->numChildren(), 0);

    struct Set {
        bool moneyBo;
        int type;
        std::string text;
    };
    for (const Set& set :
         {Set{false, 0, "+-x0123456789"}, Set{false, 1, "0123456789"}, Set{true, 0, "0123456789,%"}}) {
        game::NumbClip clip;
        clip.setMoneyBo(set.moneyBo);
        clip.setType(set.type);
        clip.setNumb(set.text);
        // One image for each character: "+-x0123456789" must give 13.
        EXPECT_EQ(clip.images().size(), set.text.size()) << set.text;
    }
}

}  // namespace
