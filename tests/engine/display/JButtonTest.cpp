/*
 * Checks the push button through what a caller can observe: its size and child layout, its shared
 * cool-down lock, its glow and its skins. The tests arm a button with a cool-down time and a flag,
 * after which the lock manager disables or frees the buttons of that flag by name. The manager,
 * the pools and the stage constants are global state, so the fixture fills them before a test and
 * resets them afterwards. Time passes only when a test advances the fixture's juggler, which makes
 * rotation and alpha exact numbers rather than samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Quad.h"
#include "support/UiPackSupport.h"

using namespace engine;

namespace {

// Each call makes a separate object, so the skin and the disabled skin of one button can be told
// apart by pointer and disposed independently.
std::shared_ptr<rt::Quad> quad(double w, double h, uint32_t color = 0xff0000) {
    return std::make_shared<rt::Quad>(w, h, color);
}

// A pack with the spinner and one glow; the global frame juggler is a fresh one.
class JButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // These two entries are the art the tests rely on: the spinner is built when a button is
        // armed, and `s9_glow` is the one effect name that resolves. `s9_missing`, used further
        // down, must stay out of this pack.
        pack = std::make_unique<testsupport::FlatPack>(
            R"("img_coolDown": {"texture": "red"}, "s9_glow": {"texture": "wide", "grid": [2, 2, 4, 4]})");
    }
    static void TearDownTestSuite() { pack.reset(); }
    void SetUp() override {
        Pools::swfAssetsManager = pack->load();
        StageConstants::juggler = juggler;
        // The lock manager is a singleton that remembers locked flags, so a flag left over from
        // another test would lock a new button as soon as it took that flag.
        ButtonCoolDownManager::resetForTests();
    }
    void TearDown() override {
        ButtonCoolDownManager::resetForTests();
        StageConstants::resetForTests();
        Pools::resetForTests();
    }
    // Both skins are 130 x 50, the size the layout figures below start from. With the default
    // label the button has no text field at all, so `textField()` is null.
    static std::shared_ptr<JButton> button(const std::string& label = "") {
        return std::make_shared<JButton>(quad(130, 50), label, quad(130, 50, 0x808080));
    }
    static ButtonCoolDownManager& lock() { return ButtonCoolDownManager::getInstatnce(); }

    // Static, so one pack serves the whole suite, whereas the juggler below is an ordinary member:
    // gtest builds a new fixture object per test, and no animation carries over.
    static inline std::unique_ptr<testsupport::FlatPack> pack;
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
};

TEST_F(JButtonTest, LabelTakesTheButtonSizeAndSetSizeKeepsAZeroSide) {
    auto b = button("OK");
    EXPECT_DOUBLE_EQ(b->width(), 130);
    EXPECT_DOUBLE_EQ(b->height(), 50);
    auto label = std::dynamic_pointer_cast<JTextField>(b->textField());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(label->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(label->fontSize(), 22);
    EXPECT_FALSE(label->touchable());
    EXPECT_EQ(label->autoSize(), rt::AutoSize::None);
    EXPECT_EQ(button()->textField(), nullptr) << "no label, no field";

    // A zero side means "leave this side as it is": the width stays 130 while the height goes to
    // 80, and the new height reaches both skins and the label, including the disabled skin that is
    // not on display.
    b->setSize(0, 80);
    EXPECT_DOUBLE_EQ(b->width(), 130);
    EXPECT_DOUBLE_EQ(b->height(), 80);
    EXPECT_DOUBLE_EQ(b->skin()->height(), 80);
    EXPECT_DOUBLE_EQ(b->disabledSkin()->height(), 80);
    EXPECT_DOUBLE_EQ(label->height(), 80);
    b->setSize(200, 0);
    EXPECT_DOUBLE_EQ(b->skin()->width(), 200);
    EXPECT_DOUBLE_EQ(b->height(), 80);
    // Halving the content's scale would bring its bounds down to 100, yet `width()` still has to
    // answer the 200 last set.
    b->content()->setScaleX(0.5);
    EXPECT_DOUBLE_EQ(b->width(), 200) << "the kept size, not the content's bounds";
}

TEST_F(JButtonTest, IconSizesAnUnlabelledButtonAndSitsBesideALabel) {
    auto plain = button();
    auto icon = quad(30, 20);
    plain->setIcon(icon);
    EXPECT_DOUBLE_EQ(plain->width(), 70) << "icon width + 2 x 20";
    EXPECT_DOUBLE_EQ(plain->height(), 60);
    EXPECT_DOUBLE_EQ(icon->x(), 20);
    EXPECT_DOUBLE_EQ(icon->y(), 20);
    // Passing null does not take the icon away. Only a different icon replaces the current one,
    // and the button then disposes the old one, so a caller must not go on using it.
    plain->setIcon(nullptr);
    plain->setIcon(icon);
    EXPECT_EQ(plain->icon(), icon) << "null and the same icon are ignored";
    auto second = quad(10, 10);
    plain->setIcon(second);
    EXPECT_TRUE(icon->isDisposed());
    EXPECT_EQ(icon->parent(), nullptr);

    auto labelled = button("Go");
    auto small = quad(21, 11);
    labelled->setIcon(small);
    const auto& label = labelled->textField();
    // With an icon beside it the label can no longer fill the button. It switches from the fixed
    // box of the first test to the width of its text, and icon and label are then centred as one
    // group.
    EXPECT_EQ(label->autoSize(), rt::AutoSize::Horizontal);
    double lw = label->width();
    EXPECT_LT(lw, 130) << "the label shrinks to its text";
    // The free space is cut to a whole number and then halved. With a label 40 wide: 130 - 40 - 21
    // = 69, 69 >> 1 = 34, so the icon stands at 34 + 20 = 54 and the label at 54 + 21 = 75. The 20
    // is the default icon padding.
    int32_t half = static_cast<int32_t>(130 - lw - 21) >> 1;
    EXPECT_DOUBLE_EQ(small->x(), half + 20);
    EXPECT_DOUBLE_EQ(label->x(), small->x() + 21);
    EXPECT_DOUBLE_EQ(small->y(), 19) << "(50 - 11) >> 1";
    // Without padding the 20 drops out of the sum. The expected place uses the label's width after
    // the new text, so `setText` has to lay out the icon again as well.
    labelled->setIconPading(0);
    labelled->setText("Go!");
    EXPECT_DOUBLE_EQ(small->x(), static_cast<int32_t>(130 - label->width() - 21) >> 1);
}

TEST_F(JButtonTest, SeveralButtonsOfOneFlagLockAndReleaseTogether) {
    auto first = button("Buy"), second = button("Buy"), other = button("Use");
    for (auto* b : {first.get(), second.get()}) {
        // A button takes part in the lock once it has both a time and a flag. Arming makes the
        // spinner but leaves it hidden until the flag is really locked.
        b->setCoolDown(5);
        b->setCdFlag("buy");
    }
    other->setCoolDown(5);
    other->setCdFlag("use");
    ASSERT_NE(first->spinner(), nullptr);
    EXPECT_FALSE(first->spinner()->visible()) << "armed, not locked";
    EXPECT_TRUE(lock().contains(first.get()));

    lock().coolDown("buy");
    for (auto* b : {first.get(), second.get()}) {
        EXPECT_FALSE(b->enabled());
        EXPECT_TRUE(b->cooling());
        EXPECT_TRUE(b->spinner()->visible());
        EXPECT_EQ(b->content()->getChildAt(-1), b->spinner()) << "the spinner on top";
    }
    EXPECT_TRUE(other->enabled());
    EXPECT_TRUE(lock().isCoolDown("buy"));

    // A quarter of a second at one turn a second is 2π / 4 = π / 2.
    juggler->advanceTime(0.25);
    EXPECT_NEAR(first->spinner()->rotation(), std::numbers::pi / 2, 1e-9) << "one turn a second";
    first->setEnabled(true);
    EXPECT_FALSE(first->enabled()) << "a locked button ignores enabled";

    lock().stopCoolDown("buy");
    for (auto* b : {first.get(), second.get()}) {
        EXPECT_TRUE(b->enabled());
        EXPECT_FALSE(b->cooling());
        EXPECT_FALSE(b->spinner()->visible());
        EXPECT_DOUBLE_EQ(b->spinner()->rotation(), 0);
    }
    // Release has to take the turning off the juggler, not just hide the spinner; otherwise this
    // step would move the rotation away from 0.
    juggler->advanceTime(0.25);
    EXPECT_DOUBLE_EQ(first->spinner()->rotation(), 0) << "the turning stopped";
    lock().coolDown("buy");
    juggler->advanceTime(0.5);
    // Half a turn may be reported as π or as -π, so only the size of the angle is compared.
    EXPECT_NEAR(std::abs(first->spinner()->rotation()), std::numbers::pi, 1e-9) << "a fresh turn next time";
}

TEST_F(JButtonTest, LockStartsOnlyOnEnabledButtonsAndReachesLateOnes) {
    // No button carries this flag yet. The manager keeps the locked state by flag, which is how a
    // button made later can find it.
    lock().coolDown("recruit");
    auto late = button("Recruit");
    EXPECT_EQ(late->coolDown(), 0u);
    late->setCdFlag("recruit");
    // The button had no time of its own, so on joining a locked flag it is given `LATE_COOL_DOWN`.
    EXPECT_EQ(late->coolDown(), JButton::LATE_COOL_DOWN);
    EXPECT_FALSE(late->enabled());
    EXPECT_TRUE(late->spinner()->visible()) << "made while its flag is locked: locked at once";

    auto disabled = button();
    disabled->setCoolDown(10);
    disabled->setCdFlag("task");
    // Disabled by its owner before the lock starts, so the lock passes it over. If the lock took
    // it in, the release would enable a button that the owner wanted off.
    disabled->setEnabled(false);
    lock().coolDown("task");
    EXPECT_FALSE(disabled->cooling());
    EXPECT_FALSE(disabled->spinner()->visible());
    lock().stopCoolDown("task");
    EXPECT_FALSE(disabled->enabled()) << "the lock does not enable what it did not disable";

    for (const std::string& flag : {std::string(), std::string("")}) {
        lock().coolDown(flag);
        lock().stopCoolDown(flag);
    }
    EXPECT_EQ(lock().coolingFlags(), std::vector<std::string>{"recruit"});
}

TEST_F(JButtonTest, LeavingTheLockByZeroDisposalOrDestruction) {
    auto detached = button();
    detached->setCoolDown(5);
    detached->setCdFlag("gift");
    // A time of 0 takes the button out of the lock for good: the flag is still set, but a later
    // time of 5 does not bring it back, and locking `gift` leaves it enabled.
    detached->setCoolDown(0);
    EXPECT_FALSE(lock().contains(detached.get()));
    detached->setCoolDown(5);
    EXPECT_FALSE(lock().contains(detached.get())) << "a detached button is not registered again";
    lock().coolDown("gift");
    EXPECT_TRUE(detached->enabled());

    auto disposed = button();
    disposed->setCoolDown(5);
    disposed->setCdFlag("gift");
    disposed->dispose();
    EXPECT_FALSE(lock().contains(disposed.get()));
    EXPECT_EQ(disposed->coolDown(), 0u);

    // Holds only the address, to ask the manager about it after the block has dropped the last
    // owner. It must never be dereferenced.
    const JButton* gone;
    {
        auto dropped = button();
        dropped->setCoolDown(5);
        dropped->setCdFlag("help");
        gone = dropped.get();
    }
    EXPECT_FALSE(lock().contains(gone));
    lock().coolDown("help");  // must not reach the destroyed button
}

TEST_F(JButtonTest, ReleaseAllFreesEveryFlag) {
    auto buy = button(), time = button();
    buy->setCoolDown(5);
    buy->setCdFlag("buy");
    time->setCoolDown(5);
    time->setCdFlag("time");
    lock().coolDown("buy");
    lock().coolDown("time");
    lock().releaseAll();
    EXPECT_TRUE(lock().coolingFlags().empty());
    EXPECT_TRUE(buy->enabled());
    EXPECT_TRUE(time->enabled());
    EXPECT_FALSE(time->spinner()->visible());
}

TEST_F(JButtonTest, ALockWithoutSpinnerArtStillLocks) {
    // Replaces the fixture's pack with an empty registry, so the spinner art cannot be found. That
    // is logged when the button is armed, and the lock must still disable it, since blocking
    // repeated presses does not depend on the picture.
    Pools::swfAssetsManager = std::make_shared<rt::AssetPackRegistry>();
    rt::LogCapture log;
    auto b = button();
    b->setCoolDown(5);
    b->setCdFlag("use");
    EXPECT_TRUE(log.contains("[ERROR] "));
    lock().coolDown("use");
    EXPECT_FALSE(b->enabled());
}

TEST_F(JButtonTest, GlowFadesInAndOutOnTheFrameJuggler) {
    auto b = button("Go");
    // An unknown effect name leaves the button without a glow, and `start()` then does nothing. A
    // later valid name still works.
    b->setEffect("s9_missing");
    EXPECT_EQ(b->glow(), nullptr);
    b->start();  // nothing without a glow
    b->setEffect("s9_glow");
    auto glow = b->glow();
    ASSERT_NE(glow, nullptr);
    b->setEffect("s9_glow");
    EXPECT_EQ(b->glow(), glow) << "made once";
    EXPECT_DOUBLE_EQ(glow->alpha(), 0);
    EXPECT_DOUBLE_EQ(glow->width(), 130);
    EXPECT_DOUBLE_EQ(glow->height(), 50);
    b->start();
    // The fade takes one second each way: alpha 0.5 at 0.5 s, 1 at 1 s, and 0.5 again at 1.5 s on
    // the way down.
    juggler->advanceTime(0.5);
    EXPECT_NEAR(glow->alpha(), 0.5, 1e-9);
    juggler->advanceTime(1.0);
    EXPECT_NEAR(glow->alpha(), 0.5, 1e-9) << "and back";
    // `stop()` puts alpha to 0 at once and ends the fade, so advancing the juggler afterwards
    // changes nothing.
    b->stop();
    EXPECT_DOUBLE_EQ(glow->alpha(), 0);
    juggler->advanceTime(0.3);
    EXPECT_DOUBLE_EQ(glow->alpha(), 0);
}

TEST_F(JButtonTest, ChangeSkinReplacesReleasesAndKeepsTheSize) {
    auto b = button();
    b->setSize(150, 60);
    // This extra owner keeps the replaced skin alive long enough to ask whether the button
    // disposed it.
    auto oldSkin = b->skin();
    auto fresh = quad(10, 10, 0x00ff00);
    // The part to replace is chosen by name. A new skin takes the button's size, so the 10 x 10
    // quad is stretched to 150 x 60.
    b->changeSkin("skin", fresh);
    EXPECT_TRUE(oldSkin->isDisposed());
    EXPECT_EQ(b->content()->getChildAt(0), fresh);
    EXPECT_DOUBLE_EQ(fresh->width(), 150);
    EXPECT_DOUBLE_EQ(fresh->height(), 60);

    auto grey = quad(10, 10, 0x333333);
    b->changeSkin("disabledSkin", grey);
    EXPECT_EQ(grey->parent(), nullptr) << "shown only while disabled";
    b->setEnabled(false);
    EXPECT_EQ(b->content()->getChildAt(0), grey);
    EXPECT_DOUBLE_EQ(grey->width(), 150);

    // The button is disabled here and shows `grey`. Setting the selected skin must neither put it
    // on display nor dispose the normal skin, which is waiting off display.
    auto other = quad(5, 5);
    b->changeSkin("selectedSkin", other);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_FALSE(fresh->isDisposed());
    // Passing the current skin again must be recognised, because disposing the "old" one would
    // destroy the skin still in use.
    b->changeSkin("skin", fresh);  // the same: nothing
    EXPECT_FALSE(fresh->isDisposed());
}

}  // namespace
