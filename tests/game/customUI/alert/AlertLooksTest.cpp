// The game's dialog looks on a 1136 x 640 stage, from the sample UI pack,
// with the dialog manager set up as the game does (AlertLogic).
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/STextField.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/alert/NewAlertDefaultRender.h"
#include "game/customUI/alert/NewBg.h"
#include "game/customUI/alert/NoticeAlertRender.h"
#include "game/customUI/alert/NoticeAlertRenderBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleColor.h"
#include "game/customUI/others/TitleRed.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"
#include "support/UiPackSupport.h"

using engine::JAlert;
using engine::Pools;
using engine::RenderParams;

namespace {

// Words for the language tree. tempWord7 to tempWord10 label OK, CANNEL, YES and NO; notice and
// collect.collectConfirm are the title and button of the notice dialog.
const char* kTexts = R"(<root><tempWord7>确定</tempWord7><tempWord8>取消</tempWord8><tempWord9>是</tempWord9>
    <tempWord10>否</tempWord10><notice>公告</notice><collect><collectConfirm>知道了</collectConfirm></collect></root>)";
// A second tree, used by the information dialog, which reads a dotted key such as info.t as a path
// of nested elements.
const char* kNames = R"(<root><info><t>名字标题</t><m>名字正文</m></info></root>)";

// A kind of dialog of its own.
class MapRender : public game::AlertRender {
public:
    // The name passed to the base becomes the render's id, under which JAlert::getAlertById finds
    // the open dialog.
    MapRender() : game::AlertRender("MapRender") {}
};

class AlertLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        // Labels and titles are read from these trees, so they have to be in place before a dialog
        // is built.
        Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kTexts));
        Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kNames));
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        // The layer has to hang on the driver's stage, or taps sent to the stage could not reach
        // the dialogs shown in it.
        driver.stage()->addChild(top);
        game::AlertLogic::initilize(top);
    }
    void TearDown() override {
        // Dialogs go first, before the stage size and the pools they were built from are reset.
        JAlert::resetForTests();
        engine::StageConstants::resetForTests();
        Pools::resetForTests();
    }
    // Gives null when the dialog wears some other render, so a test that is not sure of the look
    // must check the result first.
    static std::shared_ptr<game::AlertDefaultRender> look(const std::shared_ptr<JAlert>& alert) {
        return std::dynamic_pointer_cast<game::AlertDefaultRender>(alert->itemRender());
    }
    void tapOn(const rt::DisplayObject& object) {
        // The bounds serve as stage coordinates for the driver. Aiming at the middle keeps the tap
        // inside the object whatever the rounding at its edges.
        rt::Rectangle bounds = object.getBounds(nullptr);
        driver.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    testsupport::TouchDriver driver;
    std::shared_ptr<rt::Sprite> top = std::make_shared<rt::Sprite>();
};

TEST_F(AlertLooksTest, AlertLogicRegistersTheFourFlagsWithTheirLooks) {
    EXPECT_EQ(JAlert::OK, 2u);
    EXPECT_EQ(JAlert::CANNEL, 1u);
    EXPECT_EQ(JAlert::YES, 4u);
    EXPECT_EQ(JAlert::NO, 8u);
    // The flags are single bits, so they combine with | in one argument. The order they are
    // written in does not matter: the buttons come out by rising value, 1, 2, 4, 8, which puts
    // CANNEL before OK.
    auto alert = JAlert::show("标题", "内容", JAlert::OK | JAlert::CANNEL | JAlert::YES | JAlert::NO);
    auto render = look(alert);
    ASSERT_NE(render, nullptr) << "standard dialogs wear the game's look";
    EXPECT_NE(std::dynamic_pointer_cast<game::JAlertBg>(render->bg()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<game::CloseButton>(render->closeBtn()), nullptr);
    const auto& buttons = render->btns();
    ASSERT_EQ(buttons.size(), 4u);
    const std::vector<std::string> labels = {"取消", "确定", "是", "否"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->text(), labels[i]);
    EXPECT_NE(std::dynamic_pointer_cast<game::RedButton>(buttons[0]), nullptr) << "CANNEL is red and first";
    EXPECT_NE(std::dynamic_pointer_cast<game::GreenButton>(buttons[1]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<game::GreenButton>(buttons[2]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<game::RedButton>(buttons[3]), nullptr);
    for (const auto& b : buttons) {
        EXPECT_DOUBLE_EQ(b->width(), 220);
        EXPECT_DOUBLE_EQ(b->height(), 64);
    }
}

TEST_F(AlertLooksTest, StandardDialogLayoutOnA1136WideStage) {
    auto alert = JAlert::show("标题", "内容", JAlert::OK | JAlert::CANNEL);
    auto render = look(alert);
    // The render takes 95 percent of the stage width: 1136 * 0.95 = 1079.2.
    EXPECT_DOUBLE_EQ(render->renderWidth(), 1079.2);
    // 1079.2 less the two margins of 23 is 1033.2, and the unsigned result drops the fraction.
    EXPECT_EQ(render->viewRectWidth(), 1033u);
    const auto& buttons = render->btns();
    // Each button is centred in an equal slot. Half of 1079.2 is cut to 539, and (539 - 220) / 2 =
    // 159.5; the second slot adds 539 to that.
    EXPECT_DOUBLE_EQ(buttons[0]->x(), 159.5) << "slots of 539";
    EXPECT_DOUBLE_EQ(buttons[1]->x(), 698.5);
    double h = render->renderHeight();
    EXPECT_DOUBLE_EQ(buttons[0]->y(), h - 64 - 45);

    const auto& ribbon = render->title2();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->text(), "标题");
    EXPECT_FALSE(ribbon->touchable());
    EXPECT_DOUBLE_EQ(ribbon->y(), 15);
    EXPECT_DOUBLE_EQ(render->lineTop()->x(), 15);
    // Vertical places depend on the ribbon's own height, so they are checked relative to it. The
    // line lies 7.5 below the ribbon and the message 15 below the line's top.
    EXPECT_DOUBLE_EQ(render->lineTop()->y(), 15 + ribbon->height() + 7.5);
    EXPECT_DOUBLE_EQ(render->lineTop()->width(), 1079.2 - 30);
    EXPECT_DOUBLE_EQ(render->lineBottom()->y(), buttons[1]->y() - 15 - 5);
    EXPECT_DOUBLE_EQ(render->content()->x(), 60);
    // The message keeps 60 free on both sides: 1079.2 - 120 = 959.2, cut to 959.
    EXPECT_DOUBLE_EQ(render->content()->width(), 959);
    EXPECT_DOUBLE_EQ(render->content()->y(), 15 + ribbon->height() + 22.5);
    // The close button hangs over the corner, 15 past the right edge and 25 above the top.
    EXPECT_DOUBLE_EQ(render->closeBtn()->x(), 1079.2 - render->closeBtn()->width() + 15);
    EXPECT_DOUBLE_EQ(render->closeBtn()->y(), -25);
    EXPECT_DOUBLE_EQ(render->bg()->width(), 1079.2);
    EXPECT_DOUBLE_EQ(render->bg()->height(), h);
    // Centred with whole numbers: 1136 - 1079 = 57, and the shift halves it to 28, not 28.5.
    EXPECT_DOUBLE_EQ(render->x(), (1136 - 1079) >> 1);
}

TEST_F(AlertLooksTest, HeightGrowsByThirtyAtEveryLayout) {
    auto render = look(JAlert::show("标题", "内容"));
    double ribbon = render->title2()->height();
    double message = render->content()->height();
    EXPECT_TRUE(render->btns().empty());
    // Ribbon, message and 45 of spacing are held to at least 300, and the layout then adds 30, so
    // a short message gives 330.
    EXPECT_DOUBLE_EQ(render->renderHeight(), std::max(ribbon + message + 45, 300.0) + 30) << "message only";
    EXPECT_EQ(render->lineBottom(), nullptr) << "no buttons, no line above them";

    auto alert = JAlert::show("标题", "内容", JAlert::OK);
    auto withButton = look(alert);
    double before = withButton->renderHeight();
    // Changing a label runs the layout on the height left by the previous one, so the 30 is added
    // a second time. Code that relabels an open dialog must expect it to grow.
    alert->replaceBtnLabel(JAlert::OK, "好");
    EXPECT_DOUBLE_EQ(withButton->renderHeight(), before + 30) << "relabelling lays out again";
    EXPECT_EQ(withButton->btns()[0]->text(), "好");
}

TEST_F(AlertLooksTest, DisplayContentsWidenTheRenderAndSitInItsContentArea) {
    // Wider than the usual 1079.2, so the contents and not the stage decide the width of the
    // render.
    auto contents = std::make_shared<rt::Quad>(1200, 80);
    auto render = look(JAlert::show("标题", " ", JAlert::OK, {}, {}, contents));
    EXPECT_EQ(contents->parent(), render->content2().get());
    EXPECT_DOUBLE_EQ(render->renderWidth(), 1200);
    EXPECT_EQ(render->getChildIndex(render->content2().get()), render->getChildIndex(render->bg().get()) + 1)
        << "the content area lies just above the background";
    EXPECT_DOUBLE_EQ(render->content2()->x(), 0);
    // With a ribbon the contents start 15 below it, and the ribbon itself starts at 15.
    EXPECT_DOUBLE_EQ(render->content2()->y(), 15 + render->title2()->height() + 15);
}

TEST_F(AlertLooksTest, RendersWithParametersBuildThemselves) {
    // No title, message or flags go through show here: the render reads its title and size from
    // the parameters and makes its own background and close button.
    auto alert = JAlert::showRender<game::AlertDefaultRender>(
        RenderParams{{"title", std::string("参数")}, {"renderWidth", 500}, {"renderHeight", 400}});
    auto render = look(alert);
    EXPECT_DOUBLE_EQ(render->renderWidth(), 500);
    EXPECT_DOUBLE_EQ(render->renderHeight(), 400 + 30) << "taller than needed: the given height, plus 30";
    EXPECT_EQ(render->title2()->text(), "参数");
    EXPECT_EQ(render->viewRectWidth(), 454u);
    // The background follows the final height of 430, not the 400 given, so its content rectangle
    // is 430 - 52 = 378 high.
    EXPECT_EQ(render->viewRectHeight(), 430u - 52);
    EXPECT_NE(std::dynamic_pointer_cast<game::JAlertBg>(render->bg()), nullptr);
    EXPECT_NE(render->closeBtn(), nullptr);
    // A real tap proves that the close button is wired to end the dialog, and not merely drawn.
    tapOn(*render->closeBtn());
    EXPECT_FALSE(JAlert::hasOne());
}

TEST_F(AlertLooksTest, TheVariantWithoutRibbonTakesItsBackgroundFromTheParameters) {
    // The factory is first stored under its named function type. A bare lambda has a type of its
    // own, and a parameter looked up by type would not match it.
    engine::AlertBgFactory pictures = [] { return std::make_shared<game::NewBg>(); };
    auto alert = JAlert::showRender<game::NewAlertDefaultRender>(
        RenderParams{{"bgclass", pictures}, {"title", std::string("免费")}});
    auto render = std::dynamic_pointer_cast<game::NewAlertDefaultRender>(alert->itemRender());
    ASSERT_NE(render, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<game::NewBg>(render->bg()), nullptr);
    ASSERT_NE(render->title(), nullptr);
    EXPECT_EQ(render->title()->text(), "免费");
    EXPECT_DOUBLE_EQ(render->title()->x(), 0) << "at the top-left corner";
    EXPECT_DOUBLE_EQ(render->title()->y(), 0);
    // There is no ribbon to count, so the needed height is just 30, well below the least of 300;
    // with the added 30 the render is 330 high.
    EXPECT_DOUBLE_EQ(render->renderHeight(), std::max(0.0 + 30, 300.0) + 30);
    // Without a ribbon above them the contents move up to the plain top margin of 15.
    EXPECT_DOUBLE_EQ(render->content2()->y(), 15);

    auto plain = std::dynamic_pointer_cast<game::NewAlertDefaultRender>(
        JAlert::showRender<game::NewAlertDefaultRender>()->itemRender());
    // Without a bgclass parameter the render falls back to the standard background.
    EXPECT_NE(std::dynamic_pointer_cast<game::JAlertBg>(plain->bg()), nullptr);
    EXPECT_EQ(plain->title(), nullptr) << "no title given, none made";
}

TEST_F(AlertLooksTest, InformationDialogLooksItsTextsUpUnlessToldNot) {
    struct Case {
        RenderParams params;
        std::string title, message;
    };
    // The first case looks both texts up by path. The second carries noDataBaseName, whose
    // presence is enough even with the value 0, and shows its texts as given, markup included. The
    // third has no title and still gets a ribbon, but an empty one.
    const Case cases[] = {
        {RenderParams{{"title", std::string("info.t")}, {"message", std::string("info.m")}}, "名字标题",
         "名字正文"},
        {RenderParams{
             {"title", std::string("直接")}, {"message", std::string("<b>正文</b>")}, {"noDataBaseName", 0}},
         "直接", "<b>正文</b>"},
        {RenderParams{{"message", std::string("info.m")}}, "", "名字正文"},
    };
    for (const Case& c : cases) {
        // The table is const, so the size shared by all cases is added to a copy.
        RenderParams params = c.params;
        params.set("renderWidth", 540);
        params.set("renderHeight", 780);
        auto alert = JAlert::showRender<game::JInfoSuspender>(params);
        auto info = std::dynamic_pointer_cast<game::JInfoSuspender>(alert->itemRender());
        EXPECT_EQ(info->title2()->text(), c.title);
        EXPECT_EQ(info->messageText(), c.message);
        const auto& field = info->messageField();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->htmlText(), c.message);
        // The field starts 30 inside the content rectangle, whose left margin is 23.
        EXPECT_DOUBLE_EQ(field->x(), 23 + 30);
        double lineBottom = info->lineTop()->y() + info->lineTop()->height();
        EXPECT_DOUBLE_EQ(field->y(), lineBottom + 20);
        // 30 is kept free on both sides: 540 - 46 = 494 for the rectangle, so 434 for the field.
        EXPECT_DOUBLE_EQ(field->width(), info->viewRectWidth() - 60.0);
        EXPECT_DOUBLE_EQ(field->height(), info->viewRectHeight() - lineBottom - 10);
        // Ends this dialog so that the next case does not meet one of the same kind still open.
        alert->dispose();
    }
}

TEST_F(AlertLooksTest, NoticeDialogShowsItsBodyAndCallsBackAfterClosing) {
    // Starts as true so that the check after the tap can pass only if the callback really ran and
    // found the dialog gone.
    bool openWhenCalled = true;
    int calls = 0;
    std::function<void()> func = [&] {
        ++calls;
        // Asked from inside the callback, this tells whether the dialog had already ended when the
        // callback was run.
        openWhenCalled = JAlert::getAlertById("NoticeAlertRender") != nullptr;
    };
    // A dialog of another kind stays open throughout, to show that opening and closing the notice
    // leaves it alone.
    auto map = JAlert::showRender<MapRender>();
    auto alert = JAlert::showRender<game::NoticeAlertRender>(
        RenderParams{{"content", std::string("<p>第一段</p><p>第二段</p>")}, {"func", func}}, {}, {}, true);
    auto notice = std::dynamic_pointer_cast<game::NoticeAlertRender>(alert->itemRender());
    EXPECT_EQ(JAlert::getAlertById("MapRender"), map) << "kinds keep their own ids";
    EXPECT_EQ(JAlert::getAlertById("NoticeAlertRender"), alert);
    EXPECT_DOUBLE_EQ(notice->renderWidth(), 600);
    EXPECT_DOUBLE_EQ(notice->renderHeight(), 620);
    EXPECT_EQ(notice->title()->text(), "公告");
    EXPECT_DOUBLE_EQ(notice->title()->x(), engine::halfShift(600 - notice->title()->width()));
    EXPECT_DOUBLE_EQ(notice->button()->y(), 520);
    EXPECT_DOUBLE_EQ(notice->button()->x(), 195);
    EXPECT_EQ(notice->button()->text(), "知道了");
    EXPECT_DOUBLE_EQ(notice->body()->y(), 100);
    // The body runs from 100 to 510, which leaves 10 above the button at 520.
    EXPECT_DOUBLE_EQ(notice->body()->explicitHeight(), 410);
    EXPECT_DOUBLE_EQ(notice->body()->explicitWidth(), 600);
    EXPECT_DOUBLE_EQ(notice->body()->textField()->x(), 60);
    // The paragraph tags are stripped before the text reaches the field, so the two paragraphs run
    // together.
    EXPECT_EQ(notice->body()->textField()->htmlText(), "第一段第二段");
    EXPECT_EQ(notice->getChildAt(-1), notice->button()) << "the button on top";

    tapOn(*notice->button());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(openWhenCalled) << "the dialog ends first";
    // The one still open is the MapRender dialog from the start of the test.
    EXPECT_EQ(JAlert::openAlerts().size(), 1u);
    // Tags are removed one by one and not as pairs, so the closing tag without a partner goes too.
    EXPECT_EQ(game::NoticeAlertRenderBg::withoutParagraphs("a<p>b</p>c</p>"), "abc");
}

TEST_F(AlertLooksTest, ABareRenderStoresItsSizeWithoutLayout) {
    // Built without an alert or parameters, so there is nothing to lay out. The width is just
    // stored, and the height stays at its starting value of 300.
    MapRender render;
    render.setRenderWidth(720);
    EXPECT_DOUBLE_EQ(render.renderWidth(), 720);
    EXPECT_DOUBLE_EQ(render.renderHeight(), 300);
    EXPECT_EQ(render.renderId(), "MapRender");
}

}  // namespace
