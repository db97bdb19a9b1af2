// The login screen and the server chooser drawn offscreen, as a headless run
// draws them: the notice band and the start button, then the chooser with its
// login button, server line and list toggle, and the open list. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SignInFixture.h"
#include "game/module/login/view/ServerList.h"
#include "runtime/display/Image.h"
#include "runtime/render/ImageCodec.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

using testsupport::colorNear;

class LoginScreenPictureTest : public logintest::SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        if (IsSkipped()) return;
        // The loading screen's picture lies behind the login screen, as in the game.
        std::ifstream file(testsupport::sampleAppDir() + "/assets/LoginBg.jpg", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        auto pixels = rt::ImageCodec::decode(bytes);
        ASSERT_TRUE(pixels) << "the sample app's LoginBg.jpg";
        auto backdrop = std::make_shared<rt::Image>(rt::Texture::fromPixels(std::move(*pixels)));
        backdrop->setWidth(1136);
        backdrop->setHeight(640);
        driver.stage()->addChildAt(backdrop, 0);
        // The backdrop alone, to tell what the screen draws over it.
        main->setVisible(false);
        render.render(*driver.stage());
        backdropPixels = render.pixels();
        main->setVisible(true);
    }
    const rt::PixelData& draw(const std::string& name) {
        driver.frame();
        render.render(*driver.stage());
        render.saveIfAsked(name);
        return render.pixels();
    }
    // Whether the object's middle is drawn over (not the backdrop showing through).
    // `across`: where along the width to look.
    bool covered(const rt::DisplayObject& object, double across = 0.5) {
        const rt::Rectangle b = object.getBounds(nullptr);
        const int x = int(b.x + b.width * across), y = int(b.y + b.height / 2);
        return !colorNear(render.pixel(x, y), backdropPixels.pixel(x, y), 12);
    }
    // The share of the object's pixels that differ from the most common one: text and edges.
    double detail(const rt::DisplayObject& object) {
        const rt::Rectangle b = object.getBounds(nullptr);
        const uint32_t fill = render.pixel(int(b.x + 4), int(b.y + b.height / 2));
        int differing = 0, all = 0;
        for (int y = int(b.y) + 2; y < int(b.y + b.height) - 2; ++y)
            for (int x = int(b.x) + 2; x < int(b.x + b.width) - 2; ++x, ++all)
                if (!colorNear(render.pixel(x, y), fill, 40)) ++differing;
        return all ? double(differing) / all : 0;
    }

    testsupport::OffscreenRender render{1136, 640};
    rt::PixelData backdropPixels;
};

TEST_F(LoginScreenPictureTest, TheLoginScreenShowsTheStartButtonAboveTheNoticeBand) {
    draw("login-screen");
    const auto& band = main->hint();
    const rt::Rectangle b = band->getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 568, 1);
    EXPECT_NEAR(b.y + b.height, 640, 1);
    // The band darkens what lies behind it (black at 70 %) and carries its lines of text.
    for (int shift : {24, 16, 8}) {
        const uint32_t seen = (render.pixel(int(b.x + 2), int(b.y + 2)) >> shift) & 0xff;
        const uint32_t behind = (backdropPixels.pixel(int(b.x + 2), int(b.y + 2)) >> shift) & 0xff;
        EXPECT_NEAR(double(seen), behind * 0.3, 3) << shift;
    }
    EXPECT_GT(detail(*band), 0.01);
    // The start button is drawn with its label, centred above the band.
    const auto& start = *main->startButton();
    EXPECT_TRUE(covered(start));
    EXPECT_GT(detail(start), 0.01);
    const rt::Rectangle s = start.getBounds(nullptr);
    EXPECT_NEAR(s.x + s.width / 2, 568, 1);
    EXPECT_LT(s.y + s.height, b.y + 1);
}

// The notice band's lines take the largest whole font size at which they fit its box.
TEST_F(LoginScreenPictureTest, TheNoticeBandsTextHasTheLargestFontSizeThatFits) {
    auto text = std::dynamic_pointer_cast<engine::JTextField>(main->hint()->getChildAt(1));
    ASSERT_TRUE(text);
    const double size = text->fontSize();
    auto fitsAt = [&](double s) {
        text->setFontSize(s);
        return text->textHeight() <= text->height() && text->textWidth() <= text->width();
    };
    EXPECT_TRUE(fitsAt(size)) << size;
    EXPECT_FALSE(fitsAt(size + 1)) << size;
    text->setFontSize(size);
}

TEST_F(LoginScreenPictureTest, TheChooserShowsTheSuggestedServerAndItsOpenList) {
    std::vector<rt::Value> list;
    for (int id : {3, 1, 2}) {
        rt::Value record = peer->serverRecord();
        record.set("id", id);
        record.set("name", std::vector<const char*>{"", "Harrowgate Vale", "Stonemere", "Wyrmfell"}[id]);
        record.set("is_suggestion", id == 2 ? "Y" : "N");
        list.push_back(record);
    }
    peer->gateway().answer("getServerList", rt::Json::stringify(rt::Value::array(list)));
    startToChooser();
    EXPECT_EQ(main->chooser()->serverName()->text(), "Stonemere");
    draw("server-chooser");
    auto& chooser = *main->chooser();
    EXPECT_FALSE(main->startButton()->visible());
    EXPECT_TRUE(covered(*chooser.loginButton()));
    EXPECT_GT(detail(*chooser.loginButton()), 0.01);
    EXPECT_GT(detail(*chooser.serverLine()), 0.01) << "the suggested server's name on the line";
    EXPECT_TRUE(covered(*chooser.listToggle()));

    tapOn(*chooser.listToggle());
    ASSERT_TRUE(chooser.isListOpen());
    chooser.serverList()->validate();
    draw("server-chooser-open");
    const auto& panel = *chooser.listPanel();
    EXPECT_TRUE(covered(panel, 0.05));
    // The panel stands above the login button and carries the title and a row per server.
    EXPECT_LE(panel.getBounds(nullptr).y + panel.getBounds(nullptr).height,
              chooser.loginButton()->getBounds(nullptr).y + 1);
    ASSERT_EQ(chooser.serverList()->items().size(), 3u);
    for (const auto& row : chooser.serverList()->items()) EXPECT_GT(detail(*row), 0.01);
    // The toggle, turned up, stays drawn over the panel.
    EXPECT_TRUE(covered(*chooser.listToggle()));
}

}  // namespace
