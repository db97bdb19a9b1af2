// The city hall's level-up dialog for the levels whose rows differ (a
// chest only, the marketplace, the cemetery and the treasury), its two ways
// out, and the pictures of the city hall's views at a wide and a 4:3 stage.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "CityHallFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/centralCity/logic/CentralCityUpLevLogic.h"
#include "game/module/centralCity/view/CentralCityUpLevAlertRender.h"
#include "game/module/centralCity/view/ChangeNameView.h"
#include "runtime/controls/TextInput.h"

namespace {

using game::CentralCityUpLevAlertRender;
using game::CentralCityUpLevLogic;

// Checks what the level-up dialog shows at a given level, how it closes, and how the city hall's
// views draw at two stage shapes. SetUp adds the chest rows, and award() sets the level of slot 1,
// opens the dialog and returns its content. Open dialogs sit in one shared list, so a test that
// opens several has to empty it in between. The picture test also leaves a card and a stored key
// behind in each pass, and removes both before the next.
class CityHallAwardsTest : public cityhall::CityHallFixture {
protected:
    void SetUp() override {
        CityHallFixture::SetUp();
        // A skip in the base SetUp does not end this function, so without the return a skipped
        // test would go on to fill the store.
        if (IsSkipped()) return;
        for (uint32_t level = 1; level <= 15; ++level) {
            game::ItemCfgVo row;
            // Levels count from 1, so level 1 uses CHEST_ITEM itself and level 15 uses CHEST_ITEM
            // + 14. The icon carries the level: level 5 gives item/905.img.
            row.id = CentralCityUpLevLogic::CHEST_ITEM + level - 1;
            row.catalog = "item";
            row.icon = 900 + level;
            store->item.add(row.id, row);
        }
    }
    // The level and its row must be in place before the dialog opens. The newest dialog is the
    // last in the list; the result is null when nothing opened or when that dialog holds other
    // content.
    std::shared_ptr<CentralCityUpLevAlertRender> award(uint32_t level) {
        slot(1)->level = level;
        levelRow(1, level);
        engine::JAlert::showRender<CentralCityUpLevAlertRender>();
        frame();
        const auto& open = engine::JAlert::openAlerts();
        return open.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<CentralCityUpLevAlertRender>(open.back()->itemRender());
    }
};

TEST_F(CityHallAwardsTest, EachLevelShowsItsChestTheBuildingsItOpensAndItsAwards) {
    struct Case {
        uint32_t level;
        std::vector<std::string> builds;
    };
    // The lists are compared whole, so at level 15 Name21 must also come before Name14.
    for (const Case& c : {Case{3, {}}, Case{4, {}}, Case{5, {"Name10"}}, Case{15, {"Name21", "Name14"}}}) {
        SCOPED_TRACE(c.level);
        game::HintView::resetForTests();
        auto dialog = award(c.level);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->level(), c.level);
        EXPECT_EQ(dialog->chestUrl(), "item/" + std::to_string(900 + c.level) + ".img");
        EXPECT_EQ(dialog->chest().text->text(), std::to_string(c.level) + "centralCityUpLevAlertRender.des8");
        EXPECT_EQ(dialog->chestCount()->text(), "1");
        std::vector<std::string> builds;
        for (const auto& row : dialog->builds()) builds.push_back(row.text->text());
        EXPECT_EQ(builds, c.builds);
        // The notice stands in for an empty list: levels 3 and 4 have it, 5 and 15 do not.
        EXPECT_EQ(static_cast<bool>(dialog->noBuild()), c.builds.empty());
        if (dialog->noBuild()) {
            EXPECT_EQ(dialog->noBuild()->text(), "centralCityUpLevAlertRender.des6");
        }
        ASSERT_EQ(dialog->awards().size(), 2u);
        // Both awards grow with the level: level 15 shows +150 here and +75 below.
        EXPECT_EQ(dialog->awards()[0].text->text(),
                  "centralCityUpLevAlertRender.des9+" + std::to_string(10 * c.level));
        EXPECT_EQ(dialog->awards()[1].text->text(),
                  "centralCityUpLevAlertRender.des10+" + std::to_string(5 * c.level));
        EXPECT_EQ(dialog->awards()[0].icon->url(), CentralCityUpLevLogic::HERO_EXP_ICON);
        EXPECT_EQ(dialog->awards()[1].icon->url(), CentralCityUpLevLogic::SCORE_ICON);
        // The chest also flies in as a gained item.
        EXPECT_TRUE(game::HintView::itemPlaying() || !game::HintView::saveItems().empty());
        // Without this the old dialog would still be open in the next pass. The aspect is applied
        // again after the reset.
        engine::JAlert::resetForTests();
        useAspect(citypanel::kAspects.back());
    }
    EXPECT_EQ(CentralCityUpLevLogic::getInstance().upOpenBuild(1), std::vector<uint32_t>{3});
}

TEST_F(CityHallAwardsTest, WithoutRowsTheDialogShowsNoChestPictureAndZeroAwards) {
    // Level 30 is past the 15 chest rows, and award() is avoided because it would add a level row.
    slot(1)->level = 30;
    engine::JAlert::showRender<CentralCityUpLevAlertRender>();
    frame();
    auto dialog = std::dynamic_pointer_cast<CentralCityUpLevAlertRender>(
        engine::JAlert::openAlerts().back()->itemRender());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->chestUrl(), "");
    EXPECT_EQ(dialog->awards()[0].text->text(), "centralCityUpLevAlertRender.des9+0");
    EXPECT_EQ(dialog->awards()[1].text->text(), "centralCityUpLevAlertRender.des10+0");
}

TEST_F(CityHallAwardsTest, TheYellowButtonAndTheCloseButtonBothCloseIt) {
    // The first pass closes its dialog, so each way out is tried on a dialog of its own.
    for (bool yellow : {true, false}) {
        SCOPED_TRACE(yellow);
        auto dialog = award(3);
        ASSERT_TRUE(dialog);
        if (yellow)
            tap(dialog->button());
        else
            tap(dialog->closeButton());
        frame();
        EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    }
}

TEST_F(CityHallAwardsTest, TheCityHallViewsDrawAtTheWideAndTheTabletAspects) {
    auto& player = *game::CityData::player;
    for (uint32_t i = 1; i <= 11; ++i) player.userAtts.set(i, i * 1000);
    player.armyUse = game::UInt64(120, 0);
    useSampleTexts();
    for (const char* code : {"169", "43"}) {
        SCOPED_TRACE(code);
        // aspectOf() returns the last aspect for a code it does not find, so a mistyped code would
        // draw that one and not fail.
        const auto& aspect = aspectOf(code);
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        frame(0.35);
        // shoot() draws the tutorial layer too, so an open guide would cover the panel in the
        // picture.
        game::NoobView::hideAll();
        shoot(aspect, "cityhall-panel");

        // No card is held yet, so this tap brings up the price; after the card is added below, the
        // same button opens the rename page.
        tap(view(panel).renameBtn());
        frame();
        shoot(aspect, "cityhall-price");
        engine::JAlert::resetForTests();
        useAspect(aspect);

        game::ItemVo vo;
        vo.id = game::UInt64(88, 0);
        vo.itemType = game::ChangeNameView::PlayerChangeNameCardType;
        vo.amount = 1;
        game::ItemInfoData::getInstance().addItemVo(vo);
        tap(view(panel).renameBtn());
        frame();
        auto rename = openPanel<game::AllianceSubManageMediator>();
        ASSERT_TRUE(rename);
        rename->changeNamePage()->input()->insertText("长安");
        frame();
        shoot(aspect, "cityhall-rename");
        engine::PanelManager::instance().removeAllPanel();
        frame();
        // Takes the card away again, or the next pass would never see the price.
        game::ItemInfoData::getInstance().clear();

        award(15);
        shoot(aspect, "cityhall-award");
        engine::JAlert::resetForTests();
        // The key marks the guide as shown on this device; deleting it lets both passes start
        // alike.
        game::LocalStore::del(game::CentralCitySkin::GUIDE_KEY);
    }
}

}  // namespace
