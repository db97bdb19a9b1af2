// The overlays drawn offscreen from the sample UI pack: the pixels show each
// overlay's art where its view stands. With SARNHOLT_TEST_SHOTS naming a
// folder, every frame probed here is also saved there as a PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JTextField.h"
#include "engine/particle/ParticleBase.h"
#include "game/customUI/hint/Announcement.h"
#include "game/customUI/hint/CityHint.h"
#include "game/customUI/hint/HintBg.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ItemHintView.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/ResourceType.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"
#include "support/UiPackSupport.h"

using game::HintView;

namespace {

constexpr uint32_t STAGE_COLOR = 0x305070;
// The same colour with an opaque alpha byte, the form in which pixels are compared. Change both
// together, or the checks against the bare stage compare with the wrong colour.
constexpr uint32_t STAGE_RGBA = 0x305070ff;
// Colours of the sample art.
constexpr uint32_t ACTIVITY_GLYPH = 0xFFE640ff;
constexpr uint32_t PLAIN_GLYPH = 0xFFFFFFff;
constexpr uint32_t MONEY_GLYPH = 0xFFE27Aff;
constexpr uint32_t GOLD_LINE = 0xE0C070ff;
constexpr uint32_t ARROW_FILL = 0xB8423Aff;

// Puts both overlay layers on a real stage, lets time pass in frames(), draws with shoot() and
// then counts colours in the drawn picture. A test keeps that order, because near() and
// screen.pixel() read the last drawn frame and know nothing of changes made after it.
class OverlaysRenderTest : public hinttest::HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // GTEST_SKIP returns from here, so without the pack neither the files nor the layers below
        // are set up and the test body does not run.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        items.writePng("item/1.img", 82, 82, 0x3080e0ff);
        items.writePng("item/2.img", 82, 82, 0x40c040ff);
        items.writePng("item/3.img", 82, 82, 0xc04040ff);
        // Round dots for the particles, and bursts that fly apart.
        engine::Pools::assetsManager->addTexture(
            "ParticleDot", rt::Texture::fromPixels(testsupport::makePixels(8, 8, [](int x, int y) {
                // The centre 3.5 lies between the pixels of an 8 by 8 square. Pixel (0, 3) gives
                // 12.25 + 0.25 = 12.5 and is white; the corner (0, 0) gives 24.5 and stays
                // transparent.
                return (x - 3.5) * (x - 3.5) + (y - 3.5) * (y - 3.5) < 16 ? 0xffffffffu : 0u;
            })));
        // At 160 units a second for 0.6 s a spark flies about 96 units, which the 100 unit margin
        // of the fireworks test covers.
        app.write(
            "assets/particle/explode.pex",
            "<particleEmitterConfig><texture name=\"ParticleDot\"/><maxParticles value=\"600\"/>"
            "<particleLifeSpan value=\"0.6\"/><speed value=\"160\"/><angleVariance value=\"180\"/>"
            "<startParticleSize value=\"10\"/><finishParticleSize value=\"4\"/></particleEmitterConfig>");
        // The resource layer comes second and so draws above the other. Both must hang on the
        // stage, since the frame is rendered from it and bounds are measured in its space.
        stage->addChild(layer);
        stage->addChild(resLayer);
        HintView::initLay(layer, resLayer);
    }

    // Frames that also hand over the icons read meanwhile.
    void frames(double seconds) {
        // Rounding gives a whole number of steps even when the division lands just below one and
        // truncation would lose a frame.
        for (long i = std::lround(seconds / hinttest::STEP); i > 0; --i) {
            run(hinttest::STEP);
            engine::Pools::juggler->advanceTime(hinttest::STEP);
            enginetest::ItemFolder::pumpFiles();
        }
    }
    void shoot(const std::string& name) {
        screen.render(*stage);
        screen.saveIfAsked(name);
    }
    // Pixels of the last frame within the object's bounds on the stage near the colour.
    int near(const rt::DisplayObject& object, uint32_t rgba, int tolerance = 24) const {
        const rt::Rectangle box = object.getBounds(stage.get());
        int count = 0;
        // Part pixels at the edges count as whole ones: a box from 10.4 to 15.6 visits pixels 10
        // to 15. The clamps keep reads inside the picture, and an object wholly off the stage
        // gives an empty range and 0.
        const int x0 = std::max(0, int(std::floor(box.x))), y0 = std::max(0, int(std::floor(box.y)));
        const int x1 = std::min(int(hinttest::STAGE_W), int(std::ceil(box.x + box.width)));
        const int y1 = std::min(int(hinttest::STAGE_H), int(std::ceil(box.y + box.height)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (testsupport::colorNear(screen.pixel(x, y), rgba, tolerance)) ++count;
        return count;
    }
    // The views come in layer order, and the tests rely on it when they take the first entry for
    // the first item. Other children fail the cast and are left out.
    std::vector<std::shared_ptr<game::ItemHintView>> flights() const {
        std::vector<std::shared_ptr<game::ItemHintView>> out;
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto view = std::dynamic_pointer_cast<game::ItemHintView>(layer->getChildAt(i)))
                out.push_back(view);
        return out;
    }

    std::shared_ptr<rt::Stage> stage =
        std::make_shared<rt::Stage>(hinttest::STAGE_W, hinttest::STAGE_H, STAGE_COLOR);
    // As large as the stage, so that a stage unit is one pixel and near() can use bounds as pixel
    // indices.
    testsupport::OffscreenRender screen{int(hinttest::STAGE_W), int(hinttest::STAGE_H)};
};

TEST_F(OverlaysRenderTest, AToastBandAndItemFlightsWithTheirAmounts) {
    HintView::hint("Your troops have returned to the city");
    HintView::hint(
        "", {{"item/1.img", 12, std::nullopt}, {"item/2.img", 2, 3}, {"item/3.img", -5, std::nullopt}});
    frames(1.0);  // the toast stands; the third flight has just started
    shoot("overlays-toast-and-flights");

    const auto& toast = *HintView::toastView();
    const double bandMiddle = toast.y() + toast.viewHeight() / 2;
    EXPECT_FALSE(testsupport::colorNear(screen.pixel(4, int(bandMiddle)), STAGE_RGBA, 40))
        << "the band spans the stage";
    EXPECT_GT(near(*toast.bg()->upLine(), GOLD_LINE), 600) << "the gold line above the message";
    EXPECT_GT(near(*toast.bg()->downLine(), GOLD_LINE), 600) << "and below it";
    EXPECT_GT(near(*toast.message(), 0xFFE09Cff, 40), 50) << "the message's letters";

    const auto shown = flights();
    // Fatal, because the entries are indexed below.
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& flight : shown) {
        SCOPED_TRACE(flight->wordClip()->numb());
        EXPECT_GT(near(*flight->wordClip(), ACTIVITY_GLYPH), 20) << "the amount's glyphs";
        EXPECT_GT(near(*flight->icon(), 0x8A7650ff, 30), 20) << "the icon cell's frame";
    }
    EXPECT_GT(near(*shown[0]->icon(), 0x3080e0ff), 200) << "the first item's picture";
    ASSERT_NE(shown[1]->dataClip(), nullptr);
    EXPECT_GT(near(*shown[1]->dataClip(), ACTIVITY_GLYPH), 20) << "x3 before +2";
}

TEST_F(OverlaysRenderTest, AnAnnouncementThenATopToastOverIt) {
    HintView::showAnnouncement("<b>The gates</b> open at noon for every lord of the realm");
    frames(0.5);
    shoot("overlays-announcement");
    const auto& ament = *HintView::announcement();
    const uint32_t inside = screen.pixel(int(ament.x() + 30), int(ament.y() + 60));
    EXPECT_TRUE(testsupport::colorNear(inside, 0x1D2636ff, 24)) << "the notice's background";
    EXPECT_GT(near(*ament.text(), 0xFFD07Fff, 40), 50) << "the notice's letters";

    HintView::hint("The enemy is at the walls", {}, {}, 1);
    frames(2.5);  // the top toast has risen; the announcement still stands under it
    shoot("overlays-top-toast-over-announcement");
    const auto& toast = *HintView::toastView();
    EXPECT_EQ(toast.y(), HintView::TOP_Y);
    const uint32_t band = screen.pixel(4, int(toast.y() + toast.viewHeight() / 2));
    // A pixel is RRGGBBAA, so the shifts pick red and blue. Comparing them avoids naming the
    // blended colour, and the bare stage would fail with 0x30 against 0x70.
    EXPECT_GT(band >> 24 & 0xff, band >> 8 & 0xff) << "the top toast's reddish band";
    EXPECT_GT(near(*toast.message(), 0xFFE09Cff, 40), 50);
    EXPECT_EQ(ament.alpha(), 1);
}

TEST_F(OverlaysRenderTest, TheRewardGridTheCityArrowResourceFlightsAndEveryGlyphSet) {
    // Three pictures named twice must still make six cells: repeated items are not merged.
    HintView::hintItems({std::string("item/1.img"), std::string("item/2.img"), std::string("item/3.img"),
                         std::string("item/1.img"), std::string("item/2.img"), std::string("item/3.img")});
    HintView::showResource(game::ResourceType::WOOD, {600, 560, 1000, 40, 3});
    game::CityHint::getInstace()->setPoint({5000, 5000}, {3000, 3600});

    struct Line {
        bool moneyBo;
        int type;
        std::string text;
        uint32_t color;
    };
    const Line lines[] = {{false, 0, "+12x3-5", ACTIVITY_GLYPH},
                          {false, 1, "0123456789", PLAIN_GLYPH},
                          {true, 0, "1,234,567 50%", MONEY_GLYPH}};
    std::vector<std::shared_ptr<game::NumbClip>> clips;
    double y = 470;
    for (const Line& line : lines) {
        auto clip = std::make_shared<game::NumbClip>();
        clip->setMoneyBo(line.moneyBo);
        clip->setType(line.type);
        clip->setNumb(line.text);
        clip->setX(20);
        clip->setY(y);
        // Stacking by height keeps the clips' bounds apart, so near() counts each clip's own
        // glyphs.
        y += clip->height() + 8;
        stage->addChild(clip);
        clips.push_back(clip);
    }
    frames(0.45);  // the grid's line has begun; the flights are on their way
    shoot("overlays-grid-arrow-resources-glyphs");

    for (size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(lines[i].text);
        // The limit grows with the number of glyph images: the seven of "+12x3-5" need more than
        // 105 pixels.
        EXPECT_GT(near(*clips[i], lines[i].color), 15 * int(clips[i]->images().size()));
    }
    const auto& cells = HintView::gridCells();
    ASSERT_EQ(cells.size(), 6u);
    for (const auto& cell : cells) EXPECT_GT(near(*cell, 0x8A7650ff, 30), 50) << "a cell's frame";
    EXPECT_GT(near(*cells[0], 0x3080e0ff), 500) << "the first reward's picture";

    auto arrow = game::CityHint::getInstace();
    EXPECT_TRUE(arrow->visible());
    EXPECT_EQ(arrow->x(), 0);
    // The points lie 2000 and 1400 apart, a distance of about 2441.3; a tenth of it without the
    // fraction is 244.
    EXPECT_EQ(arrow->text()->text(), "244M");
    EXPECT_GT(near(*arrow->arrow(), ARROW_FILL), 200) << "the arrow at the left edge";

    int flying = 0;
    // Invisible flights are passed over first, because near() looks at bounds and not at
    // visibility. Each comparison then adds 1 or 0.
    for (int i = 0; i < resLayer->numChildren(); ++i)
        if (resLayer->getChildAt(i)->visible())
            flying += near(*resLayer->getChildAt(i), 0x8A5A2Aff) > 50;  // the wood icon
    EXPECT_EQ(flying, 2) << "the third flight waits for its delay";
}

TEST_F(OverlaysRenderTest, FireworksThenTheGeneralCard) {
    const rt::Rectangle rect{50, 200, 450, 300};
    game::ParticleHint::instance().showRectBoom(rect, 5);
    // Bursts start at 0, 0.5, 1 and 1.5 s and the fifth is due at 2 s. The fourth is 0.25 s old
    // here, within its sparks' 0.6 s of life.
    frames(1.75);  // four bursts out, the latest flying apart
    shoot("overlays-fireworks");
    EXPECT_EQ(game::ParticleHint::instance().bursts().size(), 4u);
    int lit = 0;
    // Rows 100 to 599 and columns 0 to 599. The left side starts at 0 because 50 - 100 would leave
    // the picture.
    for (int y = int(rect.y) - 100; y < int(rect.y + rect.height) + 100; ++y)
        for (int x = 0; x < int(rect.x + rect.width) + 100; ++x)
            lit += !testsupport::colorNear(screen.pixel(x, y), STAGE_RGBA, 8);
    EXPECT_GT(lit, 100) << "the sparks of the latest burst";

    HintView::showGeneral("item/2.img", nullptr);
    frames(0.5);  // bounced in to twice its size
    shoot("overlays-general-card");
    const auto card = flights();
    // The card is the same kind of view as an item flight, so flights() finds it among the burst
    // holders on the same layer.
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0]->scaleX(), 2);
    // The 82 by 82 picture covers 82 * 82 * 4 = 26896 pixels at twice its size; more than three
    // quarters of that, 20172, must show its green.
    EXPECT_GT(near(*card[0]->icon(), 0x40c040ff), 82 * 82 * 4 * 3 / 4)
        << "the card's picture at twice its size";
}

}  // namespace
