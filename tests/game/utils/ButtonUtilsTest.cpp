/*
 * Checks how a packed button gets its label style and its glow, using one button made anew from
 * the sample UI pack for each test. SetUp puts the pack into the shared Pools and makes the button
 * from it. The test bodies then work on that button alone, and TearDown resets the Pools for the
 * next test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Pools.h"
#include "engine/font/FontLibrary.h"
#include "game/utils/ButtonUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"
#include "support/UiPackSupport.h"

using engine::Pools;

namespace {

class ButtonUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        // Skipping in SetUp keeps gtest from running the test body, so the bodies can use button
        // without a null check.
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        button = Pools::swfAssetsManager->createButton("btn_demoOk");
        ASSERT_NE(button, nullptr);
    }
    void TearDown() override { Pools::resetForTests(); }
    std::shared_ptr<rt::PackButton> button;
};

TEST_F(ButtonUtilsTest, LabelTakesTextColourSizeAndTheUiFont) {
    game::ButtonUtils::setSwfBtnAttrib(*button, "Buy", 0xFFE000, 26);
    const auto& label = button->textField();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Buy");
    EXPECT_EQ(label->color(), 0xFFE000u);
    EXPECT_DOUBLE_EQ(label->fontSize(), 26);
    EXPECT_EQ(label->fontName(), engine::FontLibrary::fontName());
}

TEST_F(ButtonUtilsTest, EffectFadesOutOverTheContentOrIsNothing) {
    int before = button->content()->numChildren();
    EXPECT_EQ(game::ButtonUtils::addSwfBtnEffect(*button, "s9_none"), nullptr);
    EXPECT_EQ(button->content()->numChildren(), before);

    auto tween = game::ButtonUtils::addSwfBtnEffect(*button);
    ASSERT_NE(tween, nullptr);
    // Index -1 is expected to give the last child, the one drawn over the others.
    auto glow = std::dynamic_pointer_cast<rt::Scale9Image>(button->content()->getChildAt(-1));
    ASSERT_NE(glow, nullptr);
    EXPECT_DOUBLE_EQ(glow->width(), button->buttonWidth());
    EXPECT_DOUBLE_EQ(glow->height(), button->buttonHeight());
    rt::Juggler ticker;
    ticker.add(tween);
    // A fade from 1 to 0 in one second stands at 0.75 here. One more whole second is a full round,
    // so it must land on 0.75 again.
    ticker.advanceTime(0.25);
    EXPECT_NEAR(glow->alpha(), 0.75, 1e-9);
    ticker.advanceTime(1.0);
    EXPECT_NEAR(glow->alpha(), 0.75, 1e-9) << "restarting without end";
    EXPECT_TRUE(ticker.contains(tween));
}

}  // namespace
