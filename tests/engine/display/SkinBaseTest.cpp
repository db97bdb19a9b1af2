/*
 * Builds skins from a small generated pack and checks which layout they take, which declared
 * fields get bound and what dispose leaves behind. A skin looks up its base name joined with
 * GameConfig::WIDTH_HEIGHT_RATIO in Pools::swfAssetsManager, so both have to be set before
 * create(), and TearDown() resets them. Binding goes by the name given to bindField() and by the
 * field's type. The last test checks that a ViewBaseSkin is set up only after its derived
 * constructor has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/SkinBase.h"
#include "engine/display/ViewBaseSkin.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Stage.h"
#include "support/UiPackSupport.h"

using namespace engine;

namespace {

// The position in this list is also the x of the mark in that code's layout, so "1610" is told by
// x = 2.
const std::vector<std::string> kCodes = {"43", "32", "1610", "159", "169"};

// "spr_Test<code>" at every code, each marked by the x of its child "mark";
// "spr_Only169" at one code; "spr_Bare" without a code.
std::string elements() {
    std::string out = R"("img_red": {"texture": "red"}, "s9_blue": {"texture": "blue", "grid": [2, 2, 4, 4]},
                         "btn_go": {"normal": "img_red"},)";
    for (size_t i = 0; i < kCodes.size(); ++i)
        out += R"("spr_Test)" + kCodes[i] + R"(": {"children": [
            {"name": "mark", "kind": "image", "element": "img_red", "x": )" +
               std::to_string(i) + R"(},
            {"name": "btn_go", "kind": "button", "element": "btn_go"},
            {"name": "frame", "kind": "s9", "element": "s9_blue", "width": 20, "height": 10},
            {"name": "hidden", "kind": "image", "element": "img_red"},
            {"name": "label", "kind": "text", "width": 50, "height": 20}]},)";
    // The pieces above each end in a comma, so the last entries here close the list without one.
    return out + R"("spr_Only169": {"children": [{"name": "mark", "kind": "image", "element": "img_red"}]},
                    "spr_Bare": {"children": [{"name": "mark", "kind": "image", "element": "img_red"}]})";
}

class TestSkin : public SkinBase {
public:
    std::shared_ptr<rt::Image> mark;
    std::shared_ptr<rt::PackButton> btn_go;
    std::shared_ptr<rt::Scale9Image> frame;
    std::shared_ptr<rt::Sprite> missing;
    std::shared_ptr<rt::Image> btn_goAsImage;  // bound to a child of another kind
    int initializeRuns = 0;
    bool boundBeforeOwnSetUp = false;

    explicit TestSkin(const std::string& base = "spr_Test") : SkinBase(base) {
        bindField("mark", mark);
        bindField("btn_go", btn_go);
        bindField("frame", frame);
        bindField("missing", missing);
        // The second field for this name is an Image while the child is a button, so it stays null
        // and the first binding still holds.
        bindField("btn_go", btn_goAsImage);
    }
    const std::shared_ptr<rt::Image>& hiddenField() const { return hidden; }

protected:
    // Named like a child but not declared: never bound.
    std::shared_ptr<rt::Image> hidden;

    void initialize() override {
        // The base call binds the fields, so it comes first; own set-up placed before it would
        // find mark null.
        SkinBase::initialize();
        ++initializeRuns;
        boundBeforeOwnSetUp = mark != nullptr;
    }
};

class SkinBaseTest : public ::testing::Test {
protected:
    // Built once for all tests of the suite; each test loads its registry from it anew, as one of
    // them resets the pool.
    static void SetUpTestSuite() { pack = std::make_unique<testsupport::FlatPack>(elements()); }
    static void TearDownTestSuite() { pack.reset(); }
    void SetUp() override { Pools::swfAssetsManager = pack->load(); }
    void TearDown() override {
        Pools::resetForTests();
        GameConfig::resetForTests();
    }
    static inline std::unique_ptr<testsupport::FlatPack> pack;
};

TEST_F(SkinBaseTest, BindsTheLayoutOfEveryAspectCode) {
    for (size_t i = 0; i < kCodes.size(); ++i) {
        SCOPED_TRACE(kCodes[i]);
        GameConfig::WIDTH_HEIGHT_RATIO = kCodes[i];
        auto skin = SkinBase::create<TestSkin>();
        ASSERT_NE(skin->show(), nullptr);
        EXPECT_EQ(skin->mark, skin->show()->getChildByName("mark"));
        EXPECT_DOUBLE_EQ(skin->mark->x(), double(i)) << "the layout of this code";
        EXPECT_EQ(skin->btn_go, skin->show()->getChildByName("btn_go"));
        EXPECT_EQ(skin->frame, skin->show()->getChildByName("frame"));
        EXPECT_EQ(skin->missing, nullptr) << "no child of that name";
        EXPECT_EQ(skin->btn_goAsImage, nullptr) << "a child of another kind";
        EXPECT_EQ(skin->hiddenField(), nullptr) << "undeclared fields stay unbound";
        EXPECT_NE(skin->show()->getChildByName("hidden"), nullptr);
        EXPECT_EQ(skin->initializeRuns, 1);
        EXPECT_TRUE(skin->boundBeforeOwnSetUp);
    }
}

TEST_F(SkinBaseTest, AMissingLayoutIsAnErrorNamingTheAspectCode) {
    EXPECT_EQ(SkinBase::missingLayoutMessage("43"), "没有找到宽高比为43的设备的资源!");
    struct Case {
        std::string code;
        bool builds;
    };
    // Only "spr_Only169" is in the pack; the other codes, and the empty one that leaves the plain
    // "spr_Only", name no layout.
    for (const Case& c : {Case{"43", false}, Case{"32", false}, Case{"1610", false}, Case{"159", false},
                          Case{"169", true}, Case{"", false}}) {
        SCOPED_TRACE(c.code);
        GameConfig::WIDTH_HEIGHT_RATIO = c.code;
        if (c.builds) {
            EXPECT_NE(SkinBase::create<TestSkin>("spr_Only")->mark, nullptr);
            continue;
        }
        try {
            SkinBase::create<TestSkin>("spr_Only");
            // Reached only if create() returned; without it a missing error would pass unseen.
            ADD_FAILURE() << "built without a layout";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "没有找到宽高比为" + c.code + "的设备的资源!");
        }
    }
    GameConfig::WIDTH_HEIGHT_RATIO = "43";
    // This name is in the pack, but what is looked up is "spr_Bare43".
    EXPECT_THROW(SkinBase::create<TestSkin>("spr_Bare"), std::runtime_error)
        << "the bare name is no fallback";
    Pools::swfAssetsManager.reset();
    EXPECT_THROW(SkinBase::create<TestSkin>(), std::runtime_error) << "no registry";
}

TEST_F(SkinBaseTest, DisposeTakesTheLayoutOffAndReleasesIt) {
    GameConfig::WIDTH_HEIGHT_RATIO = "32";
    auto skin = SkinBase::create<TestSkin>();
    auto stage = std::make_shared<rt::Stage>(100, 100);
    // Layout and button are held here, as show() is null after dispose and the test still has to
    // look at both.
    auto show = skin->show();
    stage->addChild(show);
    auto button = skin->btn_go;
    skin->dispose();
    EXPECT_EQ(skin->show(), nullptr);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_TRUE(show->isDisposed());
    EXPECT_TRUE(button->isDisposed());
    EXPECT_EQ(skin->btn_go, button) << "the base leaves bound fields to derived skins";
    skin->dispose();  // again: nothing more
}

class SizedView : public ViewBaseSkin {
public:
    SizedView(double w, double h) : ViewBaseSkin(w, h), area(w * h) {}
    double area;
    double areaSeenBySetUp = -1;
    int setUps = 0;

protected:
    // A virtual call from the base constructor would not reach this override, nor would area be
    // set by then; create() therefore runs it on the finished object, where area is 60 for 30 x 2.
    void initilize() override {
        ++setUps;
        areaSeenBySetUp = area;
    }
};

TEST(ViewBaseSkinTest, SetUpRunsOnceAfterTheDerivedConstructor) {
    auto view = ViewBaseSkin::create<SizedView>(30, 2);
    EXPECT_EQ(view->setUps, 1);
    EXPECT_DOUBLE_EQ(view->areaSeenBySetUp, 60);
    view->setViewWidth(10);
    EXPECT_DOUBLE_EQ(view->viewWidth(), 10);
    EXPECT_DOUBLE_EQ(view->viewHeight(), 2);
    EXPECT_DOUBLE_EQ(ViewBaseSkin(5).viewHeight(), 0);
}

}  // namespace
