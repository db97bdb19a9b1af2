// The recharge window drawn offscreen as a headless run draws it, at two
// aspect classes and on an upright phone: the hot-pack tab with a timed pack,
// the tier tab, the goal tab, and the dialog of a pack's items. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RechargeFixture.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/module/pay/view/HotBuyItemAlert.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace {

using testsupport::missingPieces;

// Draws the recharge views from sample rows and item pictures and checks that something was drawn
// and no piece is missing. Each picture follows the same order: open, settle, shoot, close.
class RechargePicturesTest : public paytest::RechargeFixture {
protected:
    void SetUp() override {
        RechargeFixture::SetUp();
        if (IsSkipped()) return;
        useSampleItemPictures();
    }
    // Runs the pending loads first, since a picture taken too early would lack pieces.
    void settle() { settleLoads(30); }
    // Replaces the base's names because the sample window uses offers 1 and 2, not 21 to 23.
    std::string namesXml() const override {
        return "<names><payName1>Starter pack</payName1><payAdd1>Once only, with a bonus</payAdd1>"
               "<payName2>Big pack</payName2><payAdd2>For the bold</payAdd2>"
               "<giftName1>Alliance chest</giftName1><itemName700057>Seal</itemName700057>"
               "<itemName30001>Gold</itemName30001></names>";
    }
    // More than 20 drawn pieces rules out an almost empty picture. Windows and alerts are checked
    // separately, as the pack dialog lives among the alerts.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
        EXPECT_EQ(missingPieces(*windows), 0) << name;
        EXPECT_EQ(missingPieces(*alerts), 0) << name;
    }

    // The closing frame lets the removal take effect before the next view is opened.
    void closeAll() {
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
};

TEST_F(RechargePicturesTest, EveryTabAndThePackDialogAtTwoAspectsAndUpright) {
    const std::vector<citypanel::Aspect> sizes = {citypanel::aspectOf("169"), citypanel::aspectOf("43"),
                                                  citypanel::kUprightPhone};
    for (const auto& aspect : sizes) {
        SCOPED_TRACE(aspect.code + std::to_string(int(aspect.height)));
        // Keeps the upright phone's pictures apart from the wide ones, which are named by the same
        // tab.
        const std::string suffix = aspect.height > aspect.width ? "-upright" : "";
        useAspect(aspect);
        game::CityData::player->cash = 12345;
        const char* tabs[] = {"recharge-hot", "recharge-tiers", "recharge-goals"};
        for (int tab = 0; tab < 3; ++tab) {
            // Opened anew for each tab, so no picture depends on the tab shown before.
            paytest::openSampleRecharge(*store, citypanel::kNow, tab);
            settle();
            shoot(aspect, tabs[tab] + suffix);
            closeAll();
        }
        paytest::openSampleRecharge(*store, citypanel::kNow, 0);
        // Opens the items of pack 1 over the hot-pack tab, so both layers are in the picture.
        game::HotBuyItemAlert::open(1);
        settle();
        shoot(aspect, "recharge-pack-dialog" + suffix);
        closeAll();
    }
}

TEST_F(RechargePicturesTest, APackWhosePictureIsMissingStillShowsItsNamePlateCountdownAndBonus) {
    // The sample app has no picture of pack 21.
    game::PayGiftData::getInstance().updateGift(offer(21, 600, 500, uint32_t(citypanel::kNow + 3600)));
    auto card = engine::JOpenListItem::create<game::HotBuyListPageItem>(600, 500);
    card->setData(21u);
    settle();
    EXPECT_FALSE(card->picture()->visible());
    EXPECT_TRUE(card->nameText()->visible());
    EXPECT_TRUE(card->countdownText()->visible());
    EXPECT_TRUE(card->bonusText()->visible());
    EXPECT_NE(card->bonusText()->text().find("500"), std::string::npos) << card->bonusText()->text();
    // The card was made by hand and belongs to no list, so the test disposes of it itself.
    card->dispose();
}

}  // namespace
