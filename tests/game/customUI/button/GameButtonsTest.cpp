// The game's fixed buttons and tab button, built from the sample UI pack.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/button/YellowButton.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "support/UiPackSupport.h"

using engine::Pools;

namespace {

class GameButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
    }
    void TearDown() override { Pools::resetForTests(); }
    // Skins are compared by texture pointer. This works because the pack hands out the same
    // texture each time a name is asked for, while each image made from it is a new object.
    static rt::TexturePtr textureOf(const std::string& s9) {
        return Pools::swfAssetsManager->createS9Image(s9)->texture();
    }
    // Skins come as scale-9 or plain images, with no texture accessor on their common base, so
    // both types are tried. Anything else, a null skin included, gives null.
    static rt::TexturePtr textureOf(const rt::DisplayObjectPtr& skin) {
        if (auto s9 = std::dynamic_pointer_cast<rt::Scale9Image>(skin)) return s9->texture();
        if (auto image = std::dynamic_pointer_cast<rt::Image>(skin)) return image->texture();
        return nullptr;
    }
};

TEST_F(GameButtonsTest, ColouredButtonsShowTheirSkinAndTheGreyOneWhenDisabled) {
    struct Case {
        const char* name;
        // Each colour is a class of its own, so the table keeps functions that return the common
        // base. The button is built inside the loop, under its own trace.
        std::function<std::shared_ptr<engine::JButton>()> make;
        const char* skin;
        double width, height;
    };
    // The first two rows leave the size out and get 130 x 50; the others pass their own.
    const Case cases[] = {
        {"green", [] { return std::make_shared<game::GreenButton>(); }, "s9_btn_Green", 130, 50},
        {"red", [] { return std::make_shared<game::RedButton>("No"); }, "s9_btn_Red", 130, 50},
        {"purple", [] { return std::make_shared<game::PurpleButton>("Go", 220, 64); }, "s9_btn_Purple", 220,
         64},
        {"yellow", [] { return std::make_shared<game::YellowButton>("", 90, 30); }, "s9_btn_Yellow", 90, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = c.make();
        EXPECT_DOUBLE_EQ(button->width(), c.width);
        EXPECT_DOUBLE_EQ(button->height(), c.height);
        // The skin shown is the first child of the content, beneath any label. Disabling the
        // button puts the grey skin in that same place.
        EXPECT_EQ(button->content()->getChildAt(0), button->skin());
        EXPECT_EQ(textureOf(button->skin()), textureOf(c.skin));
        EXPECT_DOUBLE_EQ(button->skin()->width(), c.width);
        EXPECT_DOUBLE_EQ(button->disabledSkin()->height(), c.height);
        button->setEnabled(false);
        EXPECT_EQ(button->content()->getChildAt(0), button->disabledSkin());
        EXPECT_EQ(textureOf(button->disabledSkin()), textureOf("s9_btn_Disabled"));
        // A button built with an empty label has no text field, so the label checks apply to the
        // red and purple rows.
        if (auto label = button->textField()) {
            EXPECT_EQ(label->color(), 0xFFFFFFu);
            EXPECT_DOUBLE_EQ(label->fontSize(), engine::JTextField::defaultFontSize(c.height));
        }
    }
    // The default height of 50 gives a font size of 22.
    EXPECT_DOUBLE_EQ(game::GreenButton("OK").textField()->fontSize(), 22);
}

TEST_F(GameButtonsTest, HelpAndCloseButtons) {
    game::HelpButton help;
    EXPECT_DOUBLE_EQ(help.width(), 64);
    EXPECT_DOUBLE_EQ(help.height(), 64);
    EXPECT_EQ(help.textField()->text(), "?");
    EXPECT_DOUBLE_EQ(help.textField()->fontSize(), 48);
    // This button has no grey skin, so code that handles disabled skins must allow for null.
    EXPECT_EQ(help.disabledSkin(), nullptr);

    game::CloseButton close;
    auto art = Pools::swfAssetsManager->createImage("img_btn_guanbi");
    // The size is that of the picture itself, with nothing passed in.
    EXPECT_DOUBLE_EQ(close.width(), art->width());
    EXPECT_DOUBLE_EQ(close.height(), art->height());
    EXPECT_EQ(close.textField(), nullptr);
    EXPECT_EQ(textureOf(close.skin()), art->texture());
}

TEST_F(GameButtonsTest, ATabButtonSwapsItsLabelColourWithTheSelection) {
    game::TabButton tab("s9_btn_Red", "s9_btn_Green", 120, 44, "Tab");
    EXPECT_DOUBLE_EQ(tab.selectedSkin()->width(), 120);
    EXPECT_DOUBLE_EQ(tab.skin()->height(), 44);
    // Setting the selected colour also records the label's present colour as the one to go back
    // to, so the label's normal colour should be set before this call.
    tab.setSelectedTxtColor(0xFFE000);
    EXPECT_EQ(tab.defaultTxtColor(), 0xFFFFFFu) << "the label's colour when the selected one was set";
    tab.setIsSelected(true);
    EXPECT_EQ(tab.textField()->color(), 0xFFE000u);
    EXPECT_EQ(textureOf(tab.content()->getChildAt(0)), textureOf("s9_btn_Green"));
    tab.setIsSelected(false);
    EXPECT_EQ(tab.textField()->color(), 0xFFFFFFu);

    game::TabButton plain("s9_btn_Red", "s9_btn_Green", 0, 0, "Tab");
    // A colour other than white, so that a change made by the selection could not go unseen.
    plain.textField()->setColor(0x123456);
    plain.setIsSelected(true);
    EXPECT_EQ(plain.textField()->color(), 0x123456u) << "no selected colour: the label keeps its own";
}

TEST_F(GameButtonsTest, ASkinMissingFromThePackIsAnError) {
    try {
        // The constructor must throw here. If it returns, the next line records the failure; if it
        // throws, the message has to name the missing skin so that a wrong asset name can be
        // found.
        game::TabButton("s9_nothing", "s9_btn_Green");
        ADD_FAILURE() << "built without its skin";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("s9_nothing"), std::string::npos);
    }
    // With no pack at all the buttons report the same kind of error instead of following a null
    // pointer.
    Pools::swfAssetsManager.reset();
    EXPECT_THROW(game::GreenButton(), std::runtime_error);
}

}  // namespace
