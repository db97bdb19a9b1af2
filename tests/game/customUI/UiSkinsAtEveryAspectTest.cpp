// Registry-wide: every skin of the UI toolkit's panels, buttons, dialogs,
// pop-overs, titles and badges built from the sample UI pack at each of the five
// aspect codes, each on that code's stage. A skin counts as built when it
// was made without error and every picture in it found its piece.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/display/JAlert.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinBase.h"
#include "engine/display/ViewBaseSkin.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/alert/NewAlertDefaultRender.h"
#include "game/customUI/alert/NewBg.h"
#include "game/customUI/alert/NoticeAlertRender.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/others/JNameItem.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleColor.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleImgText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/suspend/SuspendRender.h"
#include "game/customUI/unit/ItemUnit.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "support/DisplayTestSupport.h"
#include "support/RenderTestSupport.h"
#include "support/UiPackSupport.h"

using engine::GameConfig;
using engine::JAlert;
using engine::Pools;
using engine::StageConstants;

namespace {

// The stage of each aspect code, as the sample pack lays its skins out.
const std::map<std::string, std::pair<double, double>> kStages = {{"43", {1024, 768}},
                                                                  {"32", {960, 640}},
                                                                  {"1610", {1024, 640}},
                                                                  {"159", {1066, 640}},
                                                                  {"169", {1136, 640}}};

using testsupport::missingPieces;

// Adds nothing to SkinBase but a public constructor, so that a layout can be built from its base
// name alone, without a panel class that expects certain children.
class PanelSkin : public engine::SkinBase {
public:
    explicit PanelSkin(const std::string& base) : engine::SkinBase(base) {}
};

// The smallest panel that can go on the panel stack: a mediator around the common frame layout.
// Its class name is the key under which the stack finds it.
class FramePanel : public engine::Mediator {
public:
    FramePanel() : engine::Mediator(engine::SkinBase::create<PanelSkin>("spr_MainBase")) {}
};

// SetUp loads just the pack. The aspect code, the stage size and the layer for dialogs and
// pop-overs come from useCode, which the test calls again for each code.
class UiSkinsAtEveryAspectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
    }
    void TearDown() override {
        // Dialogs, pop-overs and panels are cleared first, while the stage size, the config and
        // the pack they were built from are still in place.
        JAlert::resetForTests();
        game::Suspend::resetForTests();
        engine::PanelManager::resetForTests();
        StageConstants::resetForTests();
        GameConfig::resetForTests();
        Pools::resetForTests();
    }
    // Switches the whole setting to one aspect code. The code and the stage size are set first,
    // because the pop-over layer is initialised with that size. A code that is not in kStages
    // throws from at().
    void useCode(const std::string& code) {
        GameConfig::WIDTH_HEIGHT_RATIO = code;
        StageConstants::stageWidth = kStages.at(code).first;
        StageConstants::stageHeight = kStages.at(code).second;
        // Clears the dialogs of the previous code before a new layer takes the old one's place, so
        // nothing opened for another stage size is carried over.
        JAlert::resetForTests();
        layer = std::make_shared<rt::Sprite>();
        game::AlertLogic::initilize(layer);
        game::Suspend::resetForTests();
        game::Suspend::initilize(layer, StageConstants::stageWidth, StageConstants::stageHeight);
    }
    // Builds one skin through its factory, checks it and disposes it. A failed ASSERT leaves just
    // this helper, so the caller goes on with the next skin and one run reports all the broken
    // ones.
    static void expectBuilt(const std::string& name, const std::function<rt::DisplayObjectPtr()>& make) {
        SCOPED_TRACE(name);
        rt::DisplayObjectPtr skin;
        ASSERT_NO_THROW(skin = make());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(missingPieces(*skin), 0);
        // A skin can be made without error and still be empty; drawing it into a recording and
        // asking for at least one draw catches that.
        EXPECT_FALSE(testsupport::renderToRecording(*skin).draws().empty()) << "it draws something";
        skin->dispose();
    }
    // Base names of the layouts that the pack holds at every aspect code.
    static std::vector<std::string> skinLayouts() {
        std::vector<std::string> bases;
        for (const std::string& name : Pools::swfAssetsManager->getElementNames("spr_")) {
            // The names ending in 169 serve as the starting list, so each base comes up once and
            // not five times. The length test comes first because size() - 3 would wrap around for
            // a shorter name.
            if (name.size() <= 3 || name.compare(name.size() - 3, 3, "169") != 0) continue;
            // For example spr_MainBase169 gives spr_MainBase, which is kept if the pack also has
            // it with 43, 32, 1610 and 159 at the end.
            std::string base = name.substr(0, name.size() - 3);
            bool everywhere = true;
            for (const auto& [code, stage] : kStages)
                everywhere = everywhere && Pools::swfAssetsManager->hasElement(base + code);
            if (everywhere) bases.push_back(base);
        }
        return bases;
    }

    std::shared_ptr<rt::Sprite> layer;
};

TEST_F(UiSkinsAtEveryAspectTest, EverySkinIsBuiltAtEveryCode) {
    std::vector<std::string> layouts = skinLayouts();
    // Guards the loop below: if the search found no layouts, that loop would check nothing and
    // still pass.
    for (const char* known : {"spr_MainBase", "spr_DemoPanel", "spr_LoginMain"})
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), known), layouts.end()) << known;

    using Make = std::function<rt::DisplayObjectPtr()>;
    // The table holds factories, not finished widgets, so each widget is made anew after useCode
    // has switched the code and the stage.
    const std::vector<std::pair<std::string, Make>> widgets = {
        {"GreenButton", [] { return std::make_shared<game::GreenButton>("绿"); }},
        {"RedButton", [] { return std::make_shared<game::RedButton>("红"); }},
        {"PurpleButton", [] { return std::make_shared<game::PurpleButton>("紫"); }},
        {"YellowButton", [] { return std::make_shared<game::YellowButton>("黄"); }},
        {"HelpButton", [] { return std::make_shared<game::HelpButton>(); }},
        {"CloseButton", [] { return std::make_shared<game::CloseButton>(); }},
        {"TabButton",
         [] { return std::make_shared<game::TabButton>("s9_btn_Red", "s9_btn_Green", 120, 44, "页"); }},
        {"locked button with glows",
         [] {
             // Two buttons, because each is given one glow element and both elements are to be
             // checked. Just the first is returned, so the helper's checks for missing pieces and
             // drawing cover that one, with its cool-down spinner and glow.
             auto b = std::make_shared<game::GreenButton>("买");
             b->setCoolDown(5);
             b->setEffect("s9_btn_choose");
             auto other = std::make_shared<game::GreenButton>("买");
             other->setEffect("s9_light2");
             EXPECT_NE(other->glow(), nullptr);
             EXPECT_NE(b->glow(), nullptr);
             EXPECT_NE(b->spinner()->texture(), nullptr);
             return b;
         }},
        {"ItemUnit", [] { return engine::JUnit::create<game::ItemUnit>(); }},
        {"JAlertBg", [] { return engine::ViewBaseSkin::create<game::JAlertBg>(300, 300); }},
        {"NewBg",
         [] {
             // The background is made without a size, so its height is set before it is handed
             // over to be checked.
             auto bg = std::make_shared<game::NewBg>();
             bg->setHeight(400);
             return bg;
         }},
        {"NoticeAlertRender",
         [] {
             auto notice = std::make_shared<game::NoticeAlertRender>();
             // The notice gets its content through showRender, as a dialog would pass it, before
             // it is checked and drawn.
             notice->showRender(engine::RenderParams{{"content", std::string("<p>公告</p>")}});
             return notice;
         }},
        {"SuspendRender", [] { return std::make_shared<game::SuspendRender>(400, 300); }},
        {"TitleRed", [] { return std::make_shared<game::TitleRed>("标题", 400, 300); }},
        {"TitleColor red", [] { return std::make_shared<game::TitleColor>("img_titleRed"); }},
        {"TitleColor green", [] { return std::make_shared<game::TitleColor>("img_titleGreen"); }},
        {"TitleColor green 2", [] { return std::make_shared<game::TitleColor>("img_titleGreen2"); }},
        {"Jline", [] { return std::make_shared<game::Jline>(200); }},
        {"JNameItem", [] { return engine::JUnit::create<game::JNameItem>("兵"); }},
        {"TitleImgText", [] { return std::make_shared<game::TitleImgText>(200, "img_Money", "s9_Sekuai2"); }},
        {"TitleIconText", [] { return std::make_shared<game::TitleIconText>(200, 1); }},
        {"MoneyText", [] { return std::make_shared<game::MoneyText>(200); }},
        {"JTips",
         [] {
             auto tips = std::make_shared<game::JTips>();
             tips->setValue(7);
             return tips;
         }},
    };

    for (const auto& [code, stage] : kStages) {
        SCOPED_TRACE("aspect " + code);
        // Must come before anything is built in this pass, since the skins, dialogs and pop-overs
        // below take their layout and size from what it sets.
        useCode(code);
        // The skin object is a temporary that ends with the factory call; the pointer returned by
        // show() keeps the layout alive for the checks.
        for (const std::string& base : layouts)
            expectBuilt(base, [&] { return engine::SkinBase::create<PanelSkin>(base)->show(); });
        for (const auto& [name, make] : widgets) expectBuilt(name, make);

        // The dialogs, opened as the game opens them, fit this code's stage.
        std::vector<std::shared_ptr<JAlert>> dialogs = {
            JAlert::show("标题", "内容", JAlert::OK | JAlert::CANNEL),
            JAlert::showRender<game::NewAlertDefaultRender>(
                engine::RenderParams{{"title", std::string("免费")}}),
            JAlert::showRender<game::JInfoSuspender>(engine::RenderParams{
                {"title", std::string("t")}, {"message", std::string("m")}, {"noDataBaseName", 1}}),
        };
        // The same rules hold for the three kinds of dialog: no missing pieces, a content width
        // tied to the stage, and a backdrop as large as the stage.
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(dialog->itemRender()->renderId());
            EXPECT_EQ(missingPieces(*dialog), 0);
            // itemRender() gives the render as an interface, so a cast across to DisplayObject is
            // needed to ask for its position.
            auto render = std::dynamic_pointer_cast<rt::DisplayObject>(dialog->itemRender());
            // The width is 95 percent of the stage: 1079.2 at code 169 and 972.8 at code 43. The
            // two checks after it make sure that the content also lies inside the stage from left
            // to right.
            EXPECT_DOUBLE_EQ(dialog->itemRender()->renderWidth(), 0.95 * stage.first);
            EXPECT_GE(render->x(), 0);
            EXPECT_LE(render->x() + dialog->itemRender()->renderWidth(), stage.first);
            EXPECT_DOUBLE_EQ(dialog->backGround()->width(), stage.first);
            EXPECT_DOUBLE_EQ(dialog->backGround()->height(), stage.second);
        }

        // A pop-over on the dialog background, centred on this code's stage.
        auto popOver = game::Suspend::showRender<game::SuspendRender>(
            engine::RenderParams{{"width", 400}, {"height", 300}, {"backTouchable", true}});
        EXPECT_EQ(missingPieces(*popOver), 0);
        auto content = std::dynamic_pointer_cast<rt::DisplayObject>(popOver->itemRender());
        ASSERT_NE(content, nullptr);
        // On the 1136 by 640 stage the space left over is 736 across and 340 down. The expected
        // place goes through the engine's own halfShift, so any rounding done there applies here
        // as well.
        EXPECT_DOUBLE_EQ(content->x(), engine::halfShift(stage.first - 400));
        EXPECT_DOUBLE_EQ(content->y(), engine::halfShift(stage.second - 300));

        // The panel frame, opened the way the switchboard opens panels: once per class.
        engine::PanelManager::resetForTests();
        // The stack is a single shared instance, so it was reset above and is now given this
        // code's layer, before the first panel is opened on it.
        auto& stack = engine::PanelManager::instance();
        stack.initParent(layer);
        // The first round finds no panel of this class and opens one; setIsPop(true) is what puts
        // it on the stack, as the test keeps no pointer to it. The second round finds it by class
        // name and makes nothing, so the count stays at 1.
        for (int attempt = 0; attempt < 2; ++attempt)
            if (!stack.hasPopupPanel(engine::Mediator::classNameOf<FramePanel>()))
                engine::Mediator::create<FramePanel>()->setIsPop(true);
        EXPECT_EQ(stack.getPanelNumb(), 1);
        auto panel = stack.getPanel(engine::Mediator::classNameOf<FramePanel>());
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->view()->getChildByName("btn_back"), nullptr);
        // Empties the stack before the next code replaces the layer that the panel stands on.
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
