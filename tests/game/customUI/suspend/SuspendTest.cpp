/*
 * Checks the pop-overs shown through Suspend: where they are placed, what closes them and when
 * their close handler is told. The fixture puts a layer on a driven 1136 x 640 stage, hands it to
 * Suspend before each test and resets Suspend afterwards, because the open pop-overs are static
 * state shared between tests. A test opens content through a factory, sends touches in stage
 * coordinates, then reads isDisposed and the strings the close handler collected. The last fixture
 * repeats this with a render that takes its size from a dialog background.
 */
#include "game/customUI/suspend/Suspend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"
#include "support/TouchDriver.h"
#include "support/UiPackSupport.h"

using engine::RenderParams;
using game::Suspend;

namespace {

// A plain content of a given size with an optional id.
class BoxRender : public rt::Sprite, public game::ISuspendRender {
public:
    BoxRender(double w, double h, std::string id) : _w(w), _h(h), _id(std::move(id)) {
        addChild(std::make_shared<rt::Quad>(w, h, 0x808080));
    }
    std::string suspendId() const override { return _id; }
    double renderWidth() const override { return _w; }
    double renderHeight() const override { return _h; }
    std::any params() const override { return std::string("params of " + _id); }
    // Draws nothing and just notes whether the data could be read as RenderParams, so a test can
    // tell that the parameters reached the content.
    void showRender(const std::any& data) override { seen = RenderParams::from(data) != nullptr; }
    void close() { dispatchEventWith(CLOSE); }
    bool seen = false;

private:
    double _w, _h;
    std::string _id;
};

class SuspendTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = driver.stage()->addChild(std::make_shared<rt::Sprite>());
        Suspend::initilize(layer, 1136, 640);
    }
    void TearDown() override { Suspend::resetForTests(); }

    std::shared_ptr<Suspend> open(RenderParams params = {}, std::string id = "", double w = 400,
                                  double h = 300) {
        // The size and id are captured by value because the factory is a callback. The close
        // handler dereferences the any_cast result unchecked, so content opened here must return a
        // std::string from params(), as BoxRender does.
        return Suspend::showRender(
            [=] { return std::make_shared<BoxRender>(w, h, id); }, params,
            [this](const std::any& p) { closed.push_back(*std::any_cast<std::string>(&p)); });
    }
    BoxRender& render(const std::shared_ptr<Suspend>& s) {
        // A reference cast, so content of another type throws std::bad_cast instead of giving a
        // null pointer.
        return dynamic_cast<BoxRender&>(*s->itemRender());
    }
    rt::Point place(const std::shared_ptr<Suspend>& s) {
        auto& view = render(s);
        return {view.x(), view.y()};
    }

    testsupport::TouchDriver driver{1136, 640};
    std::shared_ptr<rt::Sprite> layer;
    std::vector<std::string> closed;
};

TEST_F(SuspendTest, PlacesTheContentByPositionAndPlacementWords) {
    struct Case {
        RenderParams params;
        rt::Point at;
    };
    // Content of 400 x 300 centres at ((1136 - 400) / 2, (640 - 300) / 2) = (368, 170), and an
    // axis that nothing names keeps that value. Fractions are cut, so 12.7 becomes 12. The two mid
    // words lift the content 35 and 15 above the centred y. In the last case the placement word
    // wins over the explicit x of 50.
    const Case cases[] = {
        {{}, {368, 170}},
        {{{"x", 12.7}, {"y", 30}}, {12, 30}},
        {{{"layout", std::string("midBottom")}}, {368, 135}},
        {{{"layout", std::string("midTop")}}, {368, 155}},
        {{{"layout", std::string("bottom")}}, {368, 340}},
        {{{"layout", std::string("top")}}, {368, 0}},
        {{{"layout", std::string("center")}}, {368, 170}},
        {{{"layout", std::string("right,bottom")}}, {736, 340}},
        {{{"x", 50}, {"layout", std::string("left")}}, {0, 170}},
    };
    for (const Case& c : cases) {
        auto s = open(c.params);
        EXPECT_EQ(place(s), c.at) << c.params.text("layout");
        EXPECT_TRUE(render(s).seen) << "the render sees the parameters";
        EXPECT_EQ(s->parent(), layer.get());
        // Each pop-over goes before the next case opens, and disposing is enough to take it out of
        // the open set, as hasOne shows after the loop.
        s->dispose();
    }
    EXPECT_FALSE(Suspend::hasOne());
}

TEST_F(SuspendTest, ABackdropOfTheStageUnderTheContent) {
    auto s = open({{"alpha", 0.0}});
    EXPECT_EQ(s->getChildAt(0), s->backGround());
    EXPECT_DOUBLE_EQ(s->backGround()->width(), 1136);
    EXPECT_DOUBLE_EQ(s->backGround()->alpha(), 0);
    EXPECT_FALSE(s->backGround()->touchable());
    // Without an alpha parameter the backdrop is half transparent.
    EXPECT_DOUBLE_EQ(open()->backGround()->alpha(), 0.5);
}

TEST_F(SuspendTest, ATapOutsideCloses_ADragDoesNot) {
    struct Case {
        double moveBy;
        bool closes;
    };
    // A touch may wander 10 from where it began and still count as a tap; 11 makes it a drag.
    for (const Case& c : {Case{10, true}, Case{11, false}, Case{0, true}}) {
        auto s = open();
        driver.down(100, 100);
        driver.moveTo(100 + c.moveBy, 100, 2);
        driver.moveTo(100, 100, 2);  // back where it began: once a drag, always a drag
        driver.up();
        EXPECT_EQ(s->isDisposed(), c.closes) << c.moveBy;
        // Cleans up after the drag case, which is still open here. Disposing does not run the
        // close handler: three pop-overs leave two entries in closed, one for each tap that
        // closed.
        s->dispose();
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"params of ", "params of "}));

    auto s = open();
    // The centred content covers x 368 to 768 and y 170 to 470, so this point is inside it.
    driver.tap(500, 300);  // on the content
    EXPECT_FALSE(s->isDisposed());
}

TEST_F(SuspendTest, TouchBeginCloseAndClickClose) {
    auto early = open({{"touchBeginClose", true}});
    // With touchBeginClose the press alone closes; no release is waited for.
    driver.down(10, 10);
    EXPECT_TRUE(early->isDisposed());
    driver.up();

    auto sticky = open({{"clickClose", false}});
    driver.tap(10, 10);
    EXPECT_FALSE(sticky->isDisposed());
    // clickClose turns off closing by an outside tap, but the content's own CLOSE event still
    // works and still runs the handler.
    render(sticky).close();
    EXPECT_TRUE(sticky->isDisposed());
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(SuspendTest, OnePerIdAndTheNewestReplacesWithoutItsHandler) {
    auto first = open({}, "item");
    auto second = open({}, "item");
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(Suspend::getSuspendById("item"), second);
    EXPECT_EQ(Suspend::getSuspendById(""), nullptr);
    auto a = open(), b = open();
    // The three are second, a and b: first was replaced through its id, while a and b share the
    // empty id and coexist.
    EXPECT_EQ(Suspend::openSuspends().size(), 3u) << "renders without an id never replace";
    // closeAll disposes everything without running a handler, just as a replacement does.
    Suspend::closeAll();
    EXPECT_FALSE(Suspend::hasOne());
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(a->isDisposed() && b->isDisposed() && second->isDisposed());
}

TEST_F(SuspendTest, OneTapClosesAtMostOneStageWatcher) {
    auto older = open({{"x", 10}, {"y", 10}}, "a", 100, 100);
    auto newer = open({{"x", 500}, {"y", 300}}, "b", 100, 100);
    // The point is outside both pop-overs, yet one tap closes just one of them, the one opened
    // first.
    driver.tap(900, 600);
    EXPECT_TRUE(older->isDisposed());
    EXPECT_FALSE(newer->isDisposed());

    auto third = open({{"x", 10}, {"y", 10}}, "c", 100, 100);
    driver.tap(900, 600);
    EXPECT_TRUE(newer->isDisposed()) << "the older of the two";
    EXPECT_FALSE(third->isDisposed());

    auto fourth = open({{"x", 500}, {"y", 300}}, "d", 100, 100);
    // Inside fourth, which covers 500 to 600 by 300 to 400, but outside third. The tap therefore
    // counts as an outside tap for the older one while the newer one stays.
    driver.tap(550, 350);  // inside the newer one
    EXPECT_TRUE(third->isDisposed());
    EXPECT_FALSE(fourth->isDisposed());
    EXPECT_EQ(closed, (std::vector<std::string>{"params of a", "params of b", "params of c"}));
}

TEST_F(SuspendTest, ATouchableBackdropBlocksTheScreenBeneath) {
    auto beneath = std::make_shared<rt::Quad>(1136, 640);
    // Index 0 puts the quad below the layer, so it is reached only when nothing above takes the
    // touch.
    driver.stage()->addChildAt(beneath, 0);
    int touches = 0;
    rt::ScopedListener counter =
        beneath->addEventListener(rt::TouchEvent::TOUCH, [&](rt::Event&) { ++touches; });
    auto s = open({{"backTouchable", true}});
    EXPECT_TRUE(s->backGround()->touchable());
    driver.tap(10, 10);
    EXPECT_TRUE(s->isDisposed());
    EXPECT_EQ(touches, 0);
    // The same point again, now that the backdrop has gone: the quad gets its touches, which shows
    // that the listener works and that the zero above was the backdrop's doing.
    driver.tap(10, 10);
    EXPECT_GT(touches, 0);
}

TEST_F(SuspendTest, TheCloseHandlerMayOpenAnother) {
    std::shared_ptr<Suspend> next;
    // The handler opens a pop-over with the same id as the one that is closing. The new one must
    // survive, so the closing one may not dispose or unregister whatever now holds its id.
    auto s = Suspend::showRender([] { return std::make_shared<BoxRender>(100, 100, "x"); }, RenderParams{},
                                 [&](const std::any&) { next = open({}, "x"); });
    render(s).close();
    EXPECT_TRUE(s->isDisposed());
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isDisposed());
    EXPECT_EQ(Suspend::openSuspends().size(), 1u);
}

TEST(SuspendSetUpTest, PopOversNeedTheHintLayer) {
    // A plain TEST without the fixture, so initilize is not called here and showRender has no
    // layer to add to.
    EXPECT_THROW(Suspend::showRender([] { return std::make_shared<BoxRender>(1, 1, ""); }), std::logic_error);
}

// The common render on the dialog background.
class SuspendRenderTest : public SuspendTest {
protected:
    void SetUp() override {
        SuspendTest::SetUp();
        // The pack description is built once for the process, while load() runs for every test
        // because TearDown resets the pools.
        static const testsupport::FlatPack pack(R"(
            "s9_tanchuangxiabianTop": {"texture": "red", "grid": [2, 2, 4, 4]},
            "s9_tanchuangxiabianMid": {"texture": "green", "grid": [2, 2, 4, 4]},
            "s9_tanchuangxiabianBottom": {"texture": "blue", "grid": [2, 2, 4, 4]})");
        engine::Pools::swfAssetsManager = pack.load();
    }
    void TearDown() override {
        // The pop-overs go first, while the pool that supplied their skins is still set.
        SuspendTest::TearDown();
        engine::Pools::resetForTests();
    }
};

class PickRender : public game::SuspendRender {
public:
    // The id has to be known before the render is registered, so it is set on construction.
    PickRender() { _suspendId = "pick"; }
    void pick() { dispatchClose(); }
};

TEST_F(SuspendRenderTest, TheRenderIsAsLargeAsItsBackground) {
    auto s = Suspend::showRender<PickRender>(
        RenderParams{{"width", 300}, {"height", 200}},
        [this](const std::any& p) { closed.push_back(p.has_value() ? "?" : "none"); });
    auto& pick = dynamic_cast<PickRender&>(*s->itemRender());
    EXPECT_EQ(pick.getChildAt(0), pick.alertBg());
    EXPECT_DOUBLE_EQ(pick.renderWidth(), 300);
    EXPECT_DOUBLE_EQ(pick.renderHeight(), 200);
    // The background keeps a border of 23 on both sides, so a width of 300 leaves 300 - 46 = 254
    // for content starting at x 23. The whole render is centred: (1136 - 300) / 2 = 418 and (640 -
    // 200) / 2 = 220.
    EXPECT_DOUBLE_EQ(pick.viewRectWidth(), 300 - 46);
    EXPECT_DOUBLE_EQ(pick.viewRectX(), 23);
    EXPECT_EQ((rt::Point{pick.x(), pick.y()}), (rt::Point{418, 220}));
    EXPECT_EQ(Suspend::getSuspendById("pick"), s);
    pick.pick();
    EXPECT_TRUE(s->isDisposed());
    EXPECT_EQ(closed, (std::vector<std::string>{"none"}));

    // With no size given, the background falls back to 211 x 177.
    auto plain = Suspend::showRender<PickRender>();
    EXPECT_DOUBLE_EQ(plain->itemRender()->renderWidth(), 211);
    EXPECT_DOUBLE_EQ(plain->itemRender()->renderHeight(), 177);
}

}  // namespace
