/*
 * Opens and closes small mediators through PanelManager and checks the panel count, the children
 * of the parent layer and the disposals. The manager, the asset pools, the screen ratio and the
 * stage size are global state, so the fixture resets them after a test. A parent layer has to be
 * set with initLayer() before a panel can open. From there setIsPop(true) puts a mediator's view
 * on the layer, and setIsPop(false) or removeAllPanel() takes it off and disposes the mediator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinBase.h"
#include "engine/display/SubBase.h"
#include "engine/manager/PanelManager.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Sprite.h"
#include "support/UiPackSupport.h"

using namespace engine;

namespace {

class PanelSkin : public SkinBase {
public:
    // The pack below holds this layout as spr_Panel169; the ending matches the ratio "169" that
    // SetUp() sets.
    PanelSkin() : SkinBase("spr_Panel") {}
};

// Counts its own set-up and disposal.
class CountingMediator : public Mediator {
public:
    CountingMediator() : Mediator(SkinBase::create<PanelSkin>()) {}
    int initializeRuns = 0;
    int disposals = 0;
    bool ownedAtSetUp = false;
    // Must forward to the base: the tests expect the view to be disposed and view() to be null
    // after a close.
    void dipsose() override {
        ++disposals;
        Mediator::dipsose();
    }

protected:
    void initialize() override {
        ++initializeRuns;
        // weak_from_this() is still expired while a constructor runs, so this is true only if
        // set-up comes after a shared_ptr has taken the object.
        ownedAtSetUp = !weak_from_this().expired();
    }
};
// Panels are keyed by class, so each panel open at the same time needs a type of its own.
class ShopMediator : public CountingMediator {};
class MailMediator : public CountingMediator {};
class BagMediator : public CountingMediator {};

class PanelManagerTest : public ::testing::Test {
protected:
    // The pack is built once for the suite; SetUp() loads it again for each test, because
    // TearDown() resets the pools.
    static void SetUpTestSuite() {
        pack = std::make_unique<testsupport::FlatPack>(
            R"("img_red": {"texture": "red"},
               "spr_Panel169": {"children": [{"name": "bg", "kind": "image", "element": "img_red"}]})");
    }
    static void TearDownTestSuite() { pack.reset(); }
    void SetUp() override {
        Pools::swfAssetsManager = pack->load();
        GameConfig::WIDTH_HEIGHT_RATIO = "169";
        PanelManager::resetForTests();
    }
    // Runs even when an ASSERT ends a test early, so a changed stage size does not reach the next
    // test.
    void TearDown() override {
        StageConstants::resetForTests();
        PanelManager::resetForTests();
        Pools::resetForTests();
        GameConfig::resetForTests();
    }
    PanelManager& stack() { return PanelManager::instance(); }
    // Not part of SetUp(), since the first test needs a manager without a parent.
    void initLayer() { stack().initParent(layer); }

    static inline std::unique_ptr<testsupport::FlatPack> pack;
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

TEST_F(PanelManagerTest, ParentIsSetOnceAndNeededFirst) {
    auto shop = Mediator::create<ShopMediator>();
    // Passes only for a std::logic_error with exactly this text. An exception of another type
    // leaves the lambda and fails the test.
    auto expectError = [](const std::function<void()>& call, const std::string& text) {
        try {
            call();
            ADD_FAILURE() << "no error, expected " << text;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    };
    expectError([&] { stack().popupPanel(shop); }, "please initialize parent first!");
    expectError([&] { stack().popbackPanel(shop); }, "please initialize parent first!");
    expectError([&] { stack().removeAllPanel(); }, "please initialize parent first!");
    initLayer();
    // A different sprite is refused as well, and the first layer stays in place.
    expectError([&] { stack().initParent(std::make_shared<rt::Sprite>()); }, "Can not reinitialize parent!");
    EXPECT_EQ(stack().parent(), layer);
}

TEST_F(PanelManagerTest, MediatorsAreKeyedByTheirQualifiedClass) {
    auto shop = Mediator::create<ShopMediator>();
    EXPECT_EQ(shop->className(), Mediator::classNameOf<ShopMediator>());
    EXPECT_NE(shop->className().find("ShopMediator"), std::string::npos);
    EXPECT_NE(shop->className(), Mediator::classNameOf<CountingMediator>()) << "the most derived class";
    EXPECT_EQ(shop->initializeRuns, 1);
    EXPECT_TRUE(shop->ownedAtSetUp) << "set-up runs once the mediator is owned";
}

TEST_F(PanelManagerTest, IsPopOpensOnceAndClosesWithDisposal) {
    initLayer();
    auto shop = Mediator::create<ShopMediator>();
    auto mail = Mediator::create<MailMediator>();
    mail->setIsPop(false);  // never opened: nothing
    EXPECT_EQ(mail->disposals, 0);

    shop->setIsPop(true);
    // The second call changes nothing: the count and the layer both stay at 1.
    shop->setIsPop(true);
    EXPECT_EQ(stack().getPanelNumb(), 1);
    EXPECT_EQ(layer->numChildren(), 1);
    mail->setIsPop(true);
    EXPECT_EQ(stack().getPanelNumb(), 2);
    EXPECT_EQ(layer->getChildAt(1), mail->view()) << "the newest on top";
    EXPECT_TRUE(stack().hasPopupPanel(Mediator::classNameOf<ShopMediator>()));
    EXPECT_EQ(stack().getPanel(Mediator::classNameOf<MailMediator>()), mail);
    EXPECT_EQ(stack().getPanel("nothing"), nullptr);

    // Taken before the close, because view() is null afterwards and the skin could not be asked
    // whether it is disposed.
    auto shopView = shop->view();
    shop->setIsPop(false);
    EXPECT_EQ(stack().getPanelNumb(), 1);
    EXPECT_FALSE(stack().hasPopupPanel(Mediator::classNameOf<ShopMediator>()));
    EXPECT_EQ(shop->disposals, 1);
    EXPECT_EQ(shop->view(), nullptr) << "a closed mediator has no skin left";
    EXPECT_TRUE(shopView->isDisposed());
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_THROW(shop->setIsPop(true), std::logic_error) << "a closed mediator is not opened again";
}

TEST_F(PanelManagerTest, TwoClassesOnOneSkinAreTwoPanels) {
    initLayer();
    // Both classes wear PanelSkin, so a key taken from the skin would merge them and give a count
    // of 1. The test keeps no pointer to either mediator.
    Mediator::create<ShopMediator>()->setIsPop(true);
    Mediator::create<BagMediator>()->setIsPop(true);
    EXPECT_EQ(stack().getPanelNumb(), 2);
    EXPECT_TRUE(stack().hasPanel());
}

TEST_F(PanelManagerTest, RemoveAllPanelKeepsTheListedClasses) {
    initLayer();
    stack().removeAllPanel();
    EXPECT_EQ(stack().getPanelNumb(), 0) << "nothing open: the count stays at 0";
    EXPECT_FALSE(stack().hasPanel());

    auto shop = Mediator::create<ShopMediator>();
    auto mail = Mediator::create<MailMediator>();
    auto bag = Mediator::create<BagMediator>();
    // The casts give the braced list a single element type; three different shared_ptr types would
    // not compile here.
    for (const auto& m : {std::static_pointer_cast<Mediator>(shop), std::static_pointer_cast<Mediator>(mail),
                          std::static_pointer_cast<Mediator>(bag)})
        m->setIsPop(true);
    stack().removeAllPanel({Mediator::classNameOf<MailMediator>()});
    EXPECT_EQ(stack().getPanelNumb(), 1);
    EXPECT_TRUE(stack().hasPanel());
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), mail->view());
    EXPECT_EQ(shop->disposals, 1);
    EXPECT_EQ(bag->disposals, 1);
    // removeAllPanel() leaves the mediator's own flag set, so isPop() does not prove that a panel
    // is still on the stack.
    EXPECT_TRUE(shop->isPop()) << "closed by the stack, not through isPop";

    // Without a list nothing is spared, and the mail panel kept above goes too.
    stack().removeAllPanel();
    EXPECT_EQ(stack().getPanelNumb(), 0);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(PanelManagerTest, AStaleMediatorLeavesANewerPanelOfItsClassAlone) {
    initLayer();
    // This pointer keeps the first mediator alive after the stack has dropped it.
    auto old = Mediator::create<ShopMediator>();
    old->setIsPop(true);
    stack().removeAllPanel();
    auto fresh = Mediator::create<ShopMediator>();
    fresh->setIsPop(true);
    // The old one still says it is open; closing it now must not close the new one.
    old->setIsPop(false);
    // Both mediators have the same class key, so a close that looked at the key alone would remove
    // the fresh one.
    EXPECT_EQ(stack().getPanel(Mediator::classNameOf<ShopMediator>()), fresh);
    EXPECT_EQ(stack().getPanelNumb(), 1);
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(fresh->disposals, 0);
}

TEST_F(PanelManagerTest, SubBaseGoesOnTopOutsideTheCount) {
    initLayer();
    Mediator::create<ShopMediator>()->setIsPop(true);
    auto sub = std::make_shared<SubBase>();
    sub->show();
    // Index -1 is the last child, which is drawn on top.
    EXPECT_EQ(layer->getChildAt(-1), sub);
    EXPECT_EQ(stack().getPanelNumb(), 1);
    sub->close();
    EXPECT_EQ(sub->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 1);
}

// A panel larger than its stage (a fixed-size layout on an upright phone) shrinks into the middle, and
// the rest of the stage is dimmed under it and takes the touches, so that nothing around the panel
// (the HUD) is pressed while it is open. A panel that fits has no dim.
TEST_F(PanelManagerTest, AShrunkPanelDimsTheStageAroundItAndTakesItsTouches) {
    initLayer();
    // The layout's frame is 8 x 8.
    StageConstants::stageWidth = 4;
    // The scale is the smaller of 4/8 and 6/8, so 0.5. The panel is then 4 high and centred in 6,
    // which puts y at (6 - 4) / 2 = 1.
    StageConstants::stageHeight = 6;
    auto shrunk = Mediator::create<ShopMediator>();
    shrunk->setIsPop(true);
    auto& view = static_cast<rt::DisplayObjectContainer&>(*shrunk->view());
    EXPECT_DOUBLE_EQ(view.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(view.y(), 1);
    // Child 0 lies under the rest of the panel's content, so the dim does not cover the panel
    // itself.
    const auto dim = view.getChildAt(0);
    ASSERT_EQ(dim->name(), PanelManager::DIM_NAME);
    // Measured in the layer's space. Inside the view, scaled by 0.5 and moved down by 1, the same
    // area is 8 x 12 and starts at y = -2.
    const rt::Rectangle covered = dim->getBounds(layer.get());
    EXPECT_DOUBLE_EQ(covered.x, 0);
    EXPECT_DOUBLE_EQ(covered.y, 0);
    EXPECT_DOUBLE_EQ(covered.width, 4);
    EXPECT_DOUBLE_EQ(covered.height, 6);
    // The panel spans y from 1 to 5, so 0.5 and 5.5 are both outside it but still on the stage.
    EXPECT_EQ(layer->hitTest({2, 0.5}), dim.get()) << "above the panel";
    EXPECT_EQ(layer->hitTest({2, 5.5}), dim.get()) << "below the panel";
    shrunk->setIsPop(false);

    // Here the ratios are 8/8 = 1 and 12/8 = 1.5, so the panel keeps its size and gets no dim,
    // although 4 units of height stay free.
    StageConstants::stageWidth = 8;
    StageConstants::stageHeight = 12;
    auto fitting = Mediator::create<MailMediator>();
    fitting->setIsPop(true);
    auto& fits = static_cast<rt::DisplayObjectContainer&>(*fitting->view());
    EXPECT_DOUBLE_EQ(fits.scaleX(), 1);
    EXPECT_EQ(fits.getChildByName(PanelManager::DIM_NAME), nullptr);
}

}  // namespace
