/*
 * Runs the modal dialogs through their static manager, from opening with button flags or a custom
 * render to the close handler and disposal. The fixture first gives the manager its layers and
 * factories, then the buttons; the other order is refused. A closing button passes its flag and
 * the dialog's params to the handler, while closing through the manager disposes without one. Open
 * dialogs are held in static state, so each test ends with a reset. Taps go through the stage, so
 * layer order and the backdrop count as they do on screen.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/STextField.h"
#include "runtime/app/Log.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

using namespace engine;

namespace {

// Has the shape of a button factory, as registerBtnFlag and replaceBtnLabel take it; the size
// comes from the caller. The layout test shows the standard dialog asking for 220 x 64.
std::shared_ptr<JButton> labelled(const std::string& label, double w, double h) {
    return std::make_shared<JButton>(std::make_shared<rt::Quad>(w, h, 0x00ff00), label);
}

// A render of its own kind, which records its disposal.
class TestRender : public rt::Sprite, public IAlertRender {
public:
    // `disposed` may be null. When it is given, it is written to during disposal, so the list has
    // to outlive the render.
    explicit TestRender(std::string id = "test", std::vector<std::string>* disposed = nullptr)
        : _id(std::move(id)), _disposed(disposed) {}
    std::string renderId() const override { return _id; }
    double renderWidth() const override { return 400; }
    // The size is fixed and the setters ignore their value, which lets the centring test work with
    // known numbers.
    void setRenderWidth(double) override {}
    double renderHeight() const override { return 200; }
    void setRenderHeight(double) override {}
    const std::any& params() const override { return _params; }
    void setParams(std::any value) override { _params = std::move(value); }
    void showRender(const std::any& data) override { shown = data; }
    // Sends flag 0, the same value the close button gives, and leaves the disposal to the dialog
    // that hears the event.
    void close(const std::string& = "") override { dispatchEventWith(CLOSE, false, uint32_t(0)); }
    void dispose() override {
        // A second call ends here, so an id is recorded once per render.
        if (isDisposed()) return;
        if (_disposed) _disposed->push_back(_id);
        rt::Sprite::dispose();
    }
    std::any shown;

private:
    std::string _id;
    std::vector<std::string>* _disposed;
    std::any _params;
};

// The manager set up as the game does, on a 1136 x 640 stage whose two
// layers are the top alert layer and the layer of ordinary dialogs.
class JAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added first, so that dialogs on the top layer cover the ordinary ones.
        driver.stage()->addChild(warn);
        driver.stage()->addChild(top);
        // Background and close button are handed over as factories, not as objects, since several
        // dialogs can be open at once and a display object has one parent.
        JAlert::initilize(
            top, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        // Separate bits, so they can be combined with |. They have to be set before the
        // registrations below, which take their current values. CANNEL is lower than OK and
        // therefore stands to its left.
        JAlert::OK = 2;
        JAlert::CANNEL = 1;
        JAlert::YES = 4;
        JAlert::NO = 8;
        JAlert::registerBtnFlag(JAlert::OK, "ok", labelled);
        JAlert::registerBtnFlag(JAlert::CANNEL, "cancel", labelled);
        JAlert::registerBtnFlag(JAlert::YES, "yes", labelled);
        JAlert::registerBtnFlag(JAlert::NO, "no", labelled);
        JAlert::registerWarn(warn);
    }
    void TearDown() override { JAlert::resetForTests(); }

    // Gives null for a dialog with a custom render; the callers use it on dialogs made by show.
    static std::shared_ptr<DefaultAlertRender> standard(const std::shared_ptr<JAlert>& alert) {
        return std::dynamic_pointer_cast<DefaultAlertRender>(alert->itemRender());
    }
    static std::vector<uint32_t> flagsOf(const std::shared_ptr<JAlert>& alert) {
        std::vector<uint32_t> flags;
        for (const auto& record : standard(alert)->btnDatas()) flags.push_back(record.btnFlag);
        return flags;
    }
    // Taps the middle of an object through the stage.
    void tapOn(const rt::DisplayObject& object) {
        // Bounds in stage coordinates, which is what the driver's tap takes.
        rt::Rectangle bounds = object.getBounds(nullptr);
        driver.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    JAlert::CloseHandler recorder() {
        return [this](const JAlertCloseEvent& e) {
            closed.push_back(e.btnType());
            // The pointer form of any_cast gives null for empty or other contents, so a dialog
            // without string params adds its flag alone.
            if (const auto* text = std::any_cast<std::string>(&e.params())) closedParams.push_back(*text);
        };
    }

    testsupport::TouchDriver driver;
    std::shared_ptr<rt::Sprite> warn = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> top = std::make_shared<rt::Sprite>();
    std::vector<uint32_t> closed;
    std::vector<std::string> closedParams;
};

TEST_F(JAlertTest, ButtonsStandInAscendingFlagOrder) {
    struct Case {
        uint32_t flags;
        std::vector<uint32_t> order;
        std::vector<std::string> labels;
    };
    // The order comes from the flag values and not from how they were written: 2 | 1 gives 1
    // first. 16 has no registered button and is passed over, and 0 leaves a dialog with nothing
    // but its close button.
    const Case cases[] = {{2 | 1, {1, 2}, {"cancel", "ok"}},
                          {8 | 4, {4, 8}, {"yes", "no"}},
                          {15, {1, 2, 4, 8}, {"cancel", "ok", "yes", "no"}},
                          {16 | 2, {2}, {"ok"}},
                          {0, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        auto alert = JAlert::show("Title", "Message", c.flags);
        EXPECT_EQ(flagsOf(alert), c.order);
        const auto& buttons = standard(alert)->btns();
        ASSERT_EQ(buttons.size(), c.labels.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->text(), c.labels[i]);
            if (i > 0) {
                EXPECT_GT(buttons[i]->x(), buttons[i - 1]->x()) << "left to right";
            }
        }
        EXPECT_NE(standard(alert)->closeBtn(), nullptr);
    }
}

TEST_F(JAlertTest, TheHandlerGetsThePressedFlagAndTheParams) {
    auto alert = JAlert::show("T", "M", JAlert::OK | JAlert::CANNEL, std::string("p1"), recorder());
    EXPECT_EQ(alert->parent(), warn.get());
    // Index 1 holds flag 2, because CANNEL with flag 1 comes first.
    tapOn(*standard(alert)->btns()[1]);
    EXPECT_EQ(closed, std::vector<uint32_t>{2}) << "the right-hand button is OK";
    EXPECT_EQ(closedParams, std::vector<std::string>{"p1"});
    EXPECT_FALSE(JAlert::hasOne());
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_TRUE(alert->isDisposed());

    auto second = JAlert::show("T", "M", JAlert::YES | JAlert::NO, {}, recorder());
    tapOn(*standard(second)->closeBtn());
    EXPECT_EQ(closed, (std::vector<uint32_t>{2, 0})) << "the close button gives 0";
}

TEST_F(JAlertTest, TheBackdropTakesTouchesFromWhatLiesBeneath) {
    auto beneath = std::make_shared<JButton>(std::make_shared<rt::Quad>(1136, 640, 0x0000ff));
    // Fills the stage at the bottom of the dialog's own layer, so that a tap anywhere would reach
    // it if the backdrop let it through.
    warn->addChildAt(beneath, 0);
    int taps = 0;
    auto listener = beneath->addEventListener(JButton::TRIGGERED, [&](rt::Event&) { ++taps; });
    auto alert = JAlert::show("T", "M", JAlert::OK, {}, recorder());
    EXPECT_EQ(alert->getChildAt(0), alert->backGround());
    EXPECT_DOUBLE_EQ(alert->backGround()->width(), 1136);
    EXPECT_DOUBLE_EQ(alert->backGround()->alpha(), 0.5);
    // Well outside the dialog, which is 450 x 300 and centred, so its left edge is at 343 and its
    // top at 170.
    driver.tap(5, 5);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(closed.empty()) << "touching the backdrop does nothing";
    EXPECT_TRUE(JAlert::hasOne());
}

TEST_F(JAlertTest, AStandardDialogReplacesTheStandardOneAndOthersStack) {
    auto first = JAlert::show("1", "", JAlert::OK, {}, recorder());
    auto custom = JAlert::showRender<TestRender>();
    // Has the id "default" like the standard dialogs, but its display contents make isDefault
    // false. That is why it survives both the third dialog and closeAllDefault.
    auto withContents = JAlert::show("2", "", JAlert::OK, {}, recorder(), std::make_shared<rt::Quad>(50, 50));
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(closed.empty()) << "replaced without its handler";
    auto third = JAlert::show("3", "", JAlert::OK);
    EXPECT_FALSE(custom->isDisposed());
    EXPECT_FALSE(withContents->isDisposed()) << "a dialog with display contents is no standard dialog";
    EXPECT_FALSE(withContents->isDefault());
    // The custom one, the one with contents, and the third.
    EXPECT_EQ(JAlert::openAlerts().size(), 3u);
    EXPECT_EQ(warn->getChildAt(-1), third) << "the newest on top";
    EXPECT_EQ(JAlert::getAlertById("default"), withContents) << "the oldest with that id";

    // Goes by isDefault and not by the id, so one of the two dialogs called "default" stays open.
    JAlert::closeAllDefault();
    EXPECT_TRUE(third->isDisposed());
    EXPECT_FALSE(withContents->isDisposed());
    EXPECT_EQ(JAlert::openAlerts().size(), 2u);
}

TEST_F(JAlertTest, CloseAndCloseAllDisposeWithoutHandlers) {
    std::vector<std::string> disposed;
    auto make = [&](const std::string& id) {
        return JAlert::showRender([&, id] { return std::make_shared<TestRender>(id, &disposed); }, {}, {},
                                  recorder());
    };
    auto olderA = make("a");
    make("b");
    auto newerA = make("a");
    // Each id closes one dialog, the oldest that has it; an id nobody has is passed over.
    JAlert::close({"a", "none"});
    EXPECT_TRUE(olderA->isDisposed());
    EXPECT_FALSE(newerA->isDisposed()) << "only the older of two";
    make("c");
    // Drops the entry the close above has made. Still open at this point are b, a and c, in the
    // order they were opened.
    disposed.clear();
    JAlert::closeAll();
    EXPECT_EQ(disposed, (std::vector<std::string>{"c", "a", "b"})) << "newest first";
    EXPECT_FALSE(JAlert::hasOne());
    EXPECT_TRUE(closed.empty());
    olderA->dispose();  // again: nothing more
}

// The handler runs while its own dialog is still closing, and the standard dialog it opens would
// replace an open standard one. The closing dialog must not be disposed a second time through
// that, and the new one must not go down with it.
TEST_F(JAlertTest, AHandlerThatOpensANewDialogLeavesIt) {
    std::shared_ptr<JAlert> next;
    auto alert = JAlert::show("T", "M", JAlert::OK, {},
                              [&](const JAlertCloseEvent&) { next = JAlert::show("Next", "M", JAlert::OK); });
    // Bookkeeping: the dispose is told at debug level.
    const rt::LogLevel level = rt::logLevel();
    rt::setLogLevel(rt::LogLevel::DEBUG);
    rt::LogCapture log;
    tapOn(*standard(alert)->btns()[0]);
    // Put back before the assertions: the log level is shared by the whole process, and a failing
    // ASSERT_NE returns from the test at once.
    rt::setLogLevel(level);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(alert->isDisposed());
    EXPECT_EQ(JAlert::openAlerts(), std::vector<std::shared_ptr<JAlert>>{next});
    EXPECT_EQ(next->parent(), warn.get());
    EXPECT_EQ(log.count("dialog disposed: default"), 1u) << "the closing dialog goes once";
}

TEST_F(JAlertTest, CustomRendersAreCentredOnTheirLayer) {
    // The data goes to the render's showRender, the params come back to the close handler, and the
    // last argument picks the top layer.
    auto onTop = JAlert::showRender<TestRender>(std::string("data"), std::string("p"), recorder(), true);
    auto render = std::dynamic_pointer_cast<TestRender>(onTop->itemRender());
    EXPECT_EQ(onTop->parent(), top.get());
    EXPECT_EQ(std::any_cast<std::string>(render->shown), "data");
    EXPECT_DOUBLE_EQ(render->x(), 368) << "(1136 - 400) >> 1";
    EXPECT_DOUBLE_EQ(render->y(), 220);
    // The backdrop is child 0, so the render lies above it.
    EXPECT_EQ(onTop->getChildAt(1), render);
    EXPECT_FALSE(onTop->isDefault());
    // A render ends its dialog by sending its close event; the handler then gets flag 0 along with
    // the params.
    render->close();
    EXPECT_EQ(closed, std::vector<uint32_t>{0});
    EXPECT_EQ(closedParams, std::vector<std::string>{"p"});

    JAlert::registerWarn(nullptr);
    EXPECT_EQ(JAlert::showRender<TestRender>()->parent(), top.get()) << "no ordinary layer yet: the top one";
}

TEST_F(JAlertTest, DefaultLayoutGrowsForContentAndSharesTheWidth) {
    auto alert = JAlert::show("Title", "short", JAlert::OK | JAlert::CANNEL | JAlert::YES);
    auto render = standard(alert);
    EXPECT_DOUBLE_EQ(render->renderWidth(), 450);
    EXPECT_DOUBLE_EQ(render->renderHeight(), 300) << "a short message leaves the default";
    const auto& buttons = render->btns();
    for (size_t i = 0; i < 3; ++i) {
        // Three buttons share 450, and each is centred on its slot of 150. At 220 wide a button
        // begins 35 left of its slot, so they stand at -35, 115 and 265.
        EXPECT_DOUBLE_EQ(buttons[i]->x(), 150.0 * double(i) + (150 - 220) / 2.0) << "slots of 150";
        EXPECT_DOUBLE_EQ(buttons[i]->y(), 300 - 64 - 10);
    }
    // The close button sits on the corner: it reaches 5 past the right edge and begins 15 above
    // the top.
    EXPECT_DOUBLE_EQ(render->closeBtn()->x(), 450 - 40 + 5);
    EXPECT_DOUBLE_EQ(render->closeBtn()->y(), -15);
    EXPECT_DOUBLE_EQ(render->title()->x(), (450 - 380) / 2);
    EXPECT_DOUBLE_EQ(render->title()->y(), 10);
    EXPECT_DOUBLE_EQ(render->content()->x(), 10);
    // Top margin, title height and a gap make 68. The width of 430 is the dialog's 450 less a
    // margin of 10 on each side.
    EXPECT_DOUBLE_EQ(render->content()->y(), 10 + 48 + 10);
    EXPECT_DOUBLE_EQ(render->content()->width(), 430);
    EXPECT_DOUBLE_EQ(render->bg()->width(), 450);
    EXPECT_DOUBLE_EQ(render->bg()->height(), 300);
    EXPECT_DOUBLE_EQ(render->x(), (1136 - 450) / 2);
    EXPECT_DOUBLE_EQ(render->y(), (640 - 300) / 2);

    std::string tall;
    // Title, buttons and gaps take 152, so the text has to be taller than 148 before the dialog
    // grows beyond 300.
    for (int i = 0; i < 40; ++i) tall += "line " + std::to_string(i) + "\n";
    auto big = standard(JAlert::show("Title", tall, JAlert::OK));
    // Title 48, buttons 64 and four gaps of 10 around the measured text; the larger of this sum
    // and 300 becomes the height, and the background follows it.
    double needed = 48 + big->content()->height() + 64 + 40;
    EXPECT_GT(needed, 300);
    EXPECT_DOUBLE_EQ(big->renderHeight(), needed);
    EXPECT_DOUBLE_EQ(big->bg()->height(), needed);
}

TEST_F(JAlertTest, RelabellingKeepsTheButtonsPlace) {
    auto alert = JAlert::show("T", "M", JAlert::OK | JAlert::CANNEL, {}, recorder());
    auto render = standard(alert);
    double x = render->btns()[1]->x();
    alert->replaceBtnLabel(JAlert::OK, "sure");
    EXPECT_EQ(render->btns()[1]->text(), "sure");
    EXPECT_DOUBLE_EQ(render->btns()[1]->x(), x);
    EXPECT_EQ(render->btns()[0]->text(), "cancel");
    // With a factory the button itself is built anew, at 300 x 80 whatever size is asked for. The
    // tap further down checks that the replacement still reports flag 2.
    alert->replaceBtnLabel(JAlert::OK, "big",
                           [](const std::string& label, double, double) { return labelled(label, 300, 80); });
    EXPECT_DOUBLE_EQ(render->btns()[1]->width(), 300) << "the class changes too";
    // A flag the dialog does not show changes nothing and adds no button.
    alert->replaceBtnLabel(JAlert::NO, "absent");
    EXPECT_EQ(render->btnDatas().size(), 2u);
    tapOn(*render->btns()[1]);
    EXPECT_EQ(closed, std::vector<uint32_t>{2}) << "the new button still ends the dialog with its flag";

    auto custom = JAlert::showRender<TestRender>();
    try {
        // Labels belong to the standard render, so a custom one refuses with an exception;
        // ADD_FAILURE is reached when none is thrown.
        custom->replaceBtnLabel(JAlert::OK, "x");
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "_itemRender is not DefaultAlertRender");
    }
}

TEST_F(JAlertTest, MisuseIsRefusedWithTheSystemsMessages) {
    // Compares the full message, so a logic_error thrown for another reason does not pass.
    auto expectError = [](const std::function<void()>& call, const char* text) {
        try {
            call();
            ADD_FAILURE() << text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    };
    // A factory may be given that returns no render; this is refused when the dialog is opened.
    expectError([] { JAlert::showRender([] { return std::shared_ptr<IAlertRender>(); }); },
                "JAlert itemRender is null");
    // Back to the state before set-up: the button table is gone, the stage width is NaN for not
    // set, and show throws. TearDown resets once more after this, so a reset has to stand being
    // repeated.
    JAlert::resetForTests();
    expectError([] { JAlert::registerBtnFlag(2, "ok", labelled); }, "btnFlagsDic is null");
    EXPECT_TRUE(std::isnan(JAlert::stageWidth()));
    EXPECT_THROW(JAlert::show(), std::logic_error) << "before set-up";
}

}  // namespace
