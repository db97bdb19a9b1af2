// The start-up loading screen: where its parts go, the version text with the
// update memo's numbers, and the text's place above the whole layer tree.

#include <gtest/gtest.h>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/pusher/PusherFecade.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"

namespace {

using game::LoginLoading;

// Opens the parts of the scene a subclass sees.
struct Parts : engine::LoginScene {
    // Naming the protected member through Parts gives a pointer to a member of its base class,
    // which can then be applied to a LoginLoading without a cast or a change to the scene.
    static const std::shared_ptr<rt::Image>& bg(const LoginLoading& s) { return s.*(&Parts::_bg); }
    static const std::shared_ptr<rt::Image>& logo(const LoginLoading& s) { return s.*(&Parts::_logo); }
    static const std::shared_ptr<engine::LabelGauge>& gauge(const LoginLoading& s) {
        return s.*(&Parts::_gauge);
    }
};

// Builds the scene from pictures in a temporary folder. SetUp must place the files, the descriptor
// and the stage size before built() loads and lays out the scene; a test that wants another size
// or channel changes it before that call.
class LoginLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pools::assetsManager = store;
        // Asset addresses contain slashes while the folder is flat: "logo/kavrel.png" is read from
        // "logo_kavrel.png". write() uses the same flat(), so both must change together.
        store->setResolver([this](const std::string& address) { return dir.file(flat(address)); });
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        engine::StageConstants::nativeStage = stage;
        stage->addChild(root);
        // Larger than the stage both ways, so that the placement tests can tell alignment to an
        // edge from centring.
        write(LoginLoading::BACKGROUND, 1200, 900);
        write("logo/kavrel.png", 300, 120);
        write(LoginLoading::GAUGE, 400, 20);
        write(LoginLoading::GAUGE_BACKGROUND, 420, 30);
        dir.write("application.xml",
                  std::string("<application><versionNumber>1.0.5</versionNumber></application>"));
        rt::NativeApplication::getInstance().loadApplicationDescriptor(dir.path());
        engine::GameConfig::PLATFORM = "qv";
    }
    // All of these are process-wide, so a value left set would reach the next test.
    void TearDown() override {
        LoginLoading::resetForTests();
        game::PusherFecade::memo.reset();
        rt::NativeApplication::resetForTests();
        engine::GameConfig::resetForTests();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
    }
    static std::string flat(std::string address) {
        for (char& c : address)
            if (c == '/') c = '_';
        return address;
    }
    void write(const std::string& address, int w, int h) {
        dir.write(flat(address), testsupport::encodePng(
                                     testsupport::makePixels(w, h, [](int, int) { return 0x808080ffu; })));
    }
    const std::shared_ptr<LoginLoading>& built() {
        const auto& scene = LoginLoading::getInstance();
        root->addChild(scene);
        // At most five updates: a picture that does not arrive fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 5 && store->isLoading(); ++i) store->update();
        EXPECT_TRUE(scene->built());
        return scene;
    }

public:
    // Public because the case lambdas reach it through a LoginLoadingTest reference, which the
    // class of a test, derived from it, may not do with a protected member.
    void memo(const std::string& text) {
        dir.write("memo.xml", text);
        game::PusherFecade::memo = std::make_shared<game::Memo>(dir.file("memo.xml"));
    }

    testsupport::TempDir dir;
    std::shared_ptr<rt::AssetStore> store = std::make_shared<rt::AssetStore>();
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1136, 640);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
};

TEST_F(LoginLoadingTest, ThePartsGoToTheBottomTheChannelsPlaceAndTheCorner) {
    const auto& scene = built();
    // -260: the picture's bottom rests on the stage's bottom and its top is cut off.
    EXPECT_DOUBLE_EQ(Parts::bg(*scene)->y(), 640 - 900);
    EXPECT_DOUBLE_EQ(Parts::bg(*scene)->x(), -32);  // still centred
    EXPECT_DOUBLE_EQ(Parts::logo(*scene)->y(), 0);  // the desktop channel: the top edge
    EXPECT_DOUBLE_EQ(Parts::logo(*scene)->x(), (1136 - 300) / 2);
    EXPECT_FALSE(Parts::gauge(*scene)->visible());

    const auto& text = scene->versionTxt();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->color(), 0xFFFFFFu);
    EXPECT_EQ(text->fontSize(), 16);
    EXPECT_EQ(text->parent(), stage.get());
    EXPECT_EQ(stage->getChildIndex(text.get()), stage->numChildren() - 1);
    // The box hugs the text, its right edge on the stage's, the text 2 units in.
    EXPECT_DOUBLE_EQ(scene->versionBox().right(), 1136);
    EXPECT_DOUBLE_EQ(scene->versionBox().width, text->width() + 4);
    EXPECT_DOUBLE_EQ(text->x() + text->width(), 1136 - 2);
}

TEST_F(LoginLoadingTest, InPortraitTheEnlargedBackgroundStillCoversTheStageFromTheBottom) {
    // A phone held upright: 800 x 1280 pixels are a 640 x 1024 stage.
    engine::StageConstants::stageWidth = 640;
    // Set before built(), because the layout takes the stage's size as the scene is built.
    engine::StageConstants::stageHeight = 1024;
    const auto& scene = built();
    const rt::Rectangle box = Parts::bg(*scene)->getBounds(scene.get());
    // From 0 to 1024 the 900 high picture is enlarged by 1024 / 900; its width grows from 1200 to
    // about 1365, well over the 640 needed.
    EXPECT_NEAR(box.y, 0, 1e-9);
    EXPECT_NEAR(box.bottom(), 1024, 1e-9);
    EXPECT_LE(box.x, 0);
    EXPECT_GE(box.right(), 640);
}

TEST_F(LoginLoadingTest, AnotherChannelKeepsTheLogoWhereTheSceneLaidItOut) {
    engine::GameConfig::PLATFORM = "pellam";
    const auto& scene = built();
    EXPECT_DOUBLE_EQ(Parts::logo(*scene)->y(), engine::LoginScene::LOGO_Y);
}

TEST_F(LoginLoadingTest, TheVersionTextCarriesTheMemosNumbers) {
    struct Case {
        const char* name;
        std::function<void(LoginLoadingTest&)> memo;
        const char* text;
    };
    // The text shows Resource, Update and Cfg in that order. An absent element counts as 0, and
    // "3x" also gives 0 rather than 3.
    const std::vector<Case> cases = {
        {"no memo object", [](LoginLoadingTest&) {}, "[V.1.0.5][0.0.0]"},
        {"a memo",
         [](LoginLoadingTest& t) {
             t.memo("<memo><Resource>3</Resource><Update>5</Update><Cfg>4</Cfg></memo>");
         },
         "[V.1.0.5][3.5.4]"},
        {"a memo without Update",
         [](LoginLoadingTest& t) { t.memo("<memo><Resource>12</Resource><Cfg>7</Cfg></memo>"); },
         "[V.1.0.5][12.0.7]"},
        {"a memo with a value that is no number",
         [](LoginLoadingTest& t) {
             t.memo("<memo><Resource>3x</Resource><Update>5</Update><Cfg>4</Cfg></memo>");
         },
         "[V.1.0.5][0.5.4]"},
        {"a memo whose file does not exist",
         [](LoginLoadingTest& t) {
             game::PusherFecade::memo = std::make_shared<game::Memo>(t.dir.file("none.xml"));
         },
         "[V.1.0.5][0.0.0]"},
    };
    const auto& scene = built();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the memo of the case before, or a case that sets none would show old numbers.
        game::PusherFecade::memo.reset();
        c.memo(*this);
        scene->showVersion();
        EXPECT_EQ(scene->versionTxt()->text(), c.text);
        EXPECT_TRUE(scene->versionTxt()->visible());
        // The text's width changes with its digits, yet its right edge must stay 2 units from the
        // stage's.
        EXPECT_DOUBLE_EQ(scene->versionTxt()->x() + scene->versionTxt()->width(), 1136 - 2);
    }
}

TEST_F(LoginLoadingTest, AMalformedMemoIsRefused) {
    // Listens before the memo is built, so that an error logged while reading it is caught.
    rt::LogCapture log;
    memo("<memo><Resource>3</Resource>");
    EXPECT_FALSE(game::PusherFecade::memo->exists());
    // The file has a readable 3, but without its closing tag the memo as a whole is refused.
    EXPECT_EQ(game::PusherFecade::memo->resource(), 0u);
    EXPECT_TRUE(log.contains("[ERROR] Memo: "));
}

TEST_F(LoginLoadingTest, TheBarLiftsGaugeAndTextAndTheTextStaysAboveEverything) {
    const auto& scene = built();
    // Layers that come later (dialogs, the curtain) stay inside the root.
    auto alertLayer = std::make_shared<rt::Sprite>();
    root->addChild(alertLayer);
    // Takes the top place from the text, which showVersionPoint() has to win back.
    stage->addChild(std::make_shared<rt::Sprite>());  // anything put on the stage after it

    scene->showVersionPoint(70);
    const auto& gauge = Parts::gauge(*scene);
    EXPECT_TRUE(gauge->visible());
    // With a bar of 70 the text stands at 640 - 70 = 570 and the gauge's lower edge at 535, 35
    // above it.
    EXPECT_DOUBLE_EQ(gauge->y(), 640 - gauge->height() - 70 - 35);
    const auto& text = scene->versionTxt();
    EXPECT_DOUBLE_EQ(scene->versionBox().y, 640 - 70);
    EXPECT_DOUBLE_EQ(text->y(), 640 - 70);
    EXPECT_EQ(stage->getChildIndex(text.get()), stage->numChildren() - 1);
    EXPECT_LT(stage->getChildIndex(root.get()), stage->getChildIndex(text.get()));
}

}  // namespace
