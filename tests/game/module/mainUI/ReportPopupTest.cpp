// A campaign report's pop-up over the sample pack and texts: its title band
// by result (the failure picture and texts of a loss), the awards of a win,
// and a won report that still fits a stage 640 tall.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../general/GeneralSamples.h"
#include "HudFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/module/general/view/GeneralLevUpInfoUint.h"
#include "game/module/mainUI/view/report/WarResultAlertListItem.h"
#include "game/module/mainUI/view/report/WarResultAlertListPage.h"
#include "game/module/mainUI/view/report/WarResultSuccessAlertRender.h"
#include "runtime/display/Image.h"

namespace hudtest {
namespace {

// Checks the campaign report pop-up and the list that leads to it by storing reports in the
// CheckPointWarData singleton and reading back the views built from them. One helper stores a
// single report and opens its pop-up directly by key; the other stores many, announces them and
// presses the report button on the country map. Both return null when the view does not open, so
// the tests assert the result before using it. Where a test opens several views in turn, it closes
// one before the next, and TearDown closes what a failed assertion leaves behind.
class ReportPopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the item
        // rows would be added to a fixture that was never built.
        if (IsSkipped()) return;
        for (uint32_t item : {30001u, 30002u, 30003u, 30004u}) {
            auto row = itemRow(item);
            row.name = "itemName700050";
            addItem(row);
        }
    }
    // Pop-ups are closed while the HUD still exists; the base class then takes the fixture down.
    void TearDown() override {
        engine::JAlert::closeAll();
        HudFixture::TearDown();
    }
    // The pop-up of a stored report of that result with four award lines, opened as the report row opens it.
    std::shared_ptr<game::WarResultSuccessAlertRender> open(uint32_t result, bool sweep = false,
                                                            size_t awardLines = 4) {
        auto vo = std::make_shared<game::CheckPointWarReceiveVo>();
        vo->sResult = result;
        // The key is built from these two fields: result 2 gives pass type 102 and the key
        // "102&5". Two calls with the same result therefore share a key.
        vo->nPassType = 100 + result;
        vo->nFightTime = 5;
        // The ids repeat after four: with seven lines they run 30001 to 30004 and then 30001 to
        // 30003.
        for (size_t i = 0; i < awardLines; ++i) vo->stItemInfo.push_back({30001u + uint32_t(i % 4), 0, 0, 2});
        game::CheckPointWarData::getInstance().updateWar(vo);
        const std::string key = std::to_string(vo->nPassType) + "&5";
        engine::RenderParams params{{"data", key}};
        // A sweep is opened without a size, while a win asks for 690 and any other result for 520.
        if (!sweep) {
            params.set("renderWidth", 620.0);
            params.set("renderHeight", result == 0 ? 690.0 : 520.0);
        }
        const bool isSweep = sweep;
        auto alert = engine::JAlert::showRender(
            [isSweep] { return std::make_shared<game::WarResultSuccessAlertRender>(isSweep); }, params);
        // One frame runs before the pop-up is handed back, so the tests measure it after the
        // driver has stepped the stage.
        driver->frame();
        return alert ? std::dynamic_pointer_cast<game::WarResultSuccessAlertRender>(alert->itemRender())
                     : nullptr;
    }
    // Reports of the stages 200 on of chapter 102, led by an owned general, stored as they arrive, and
    // their list opened by the report button on the country map; null when it does not open.
    std::shared_ptr<game::WarResultAlertListPage> reportList(uint32_t reports) {
        game::CheckPointInfoCfgVo chapter;
        chapter.id = 102;
        chapter.name = "chapter2";
        store->checkPointInfo.add(chapter.id, chapter);
        generaltest::addGeneral(*store, 201, 2);
        // The general is owned under 3001, the same id each report below carries in idWarrior.
        generaltest::own(201, 3001, 12, 2);
        for (uint32_t i = 0; i < reports; ++i) {
            game::CheckPointInfoCfgVo stage;
            stage.typeId = 200 + i;
            // A stage has two numbers: the first has typeId 200 and id 100200. The store is keyed
            // by id, but the report refers to the typeId.
            stage.id = 100000 + stage.typeId;
            stage.name = "stage" + std::to_string(stage.typeId);
            stage.type = 1;
            stage.infotype = 2;
            store->checkPointInfo.add(stage.id, stage);
            auto vo = std::make_shared<game::CheckPointWarReceiveVo>();
            vo->nPassType = stage.typeId;
            vo->nFightTime = 5;
            vo->idWarrior = game::UInt64(3001, 0);
            game::CheckPointWarData::getInstance().updateWar(vo);
        }
        // The reports are all stored before this one announcement, and the map is shown after it.
        game::InterFaceManager::getInstance().update(
            &game::ICheckPointResultData::updateCheckPointResultData);
        country();
        driver->frame();
        if (!press("warReportButton")) return nullptr;
        auto alert = engine::JAlert::getAlertById(game::WarResultAlertListPage::ID);
        return alert ? std::dynamic_pointer_cast<game::WarResultAlertListPage>(alert->itemRender()) : nullptr;
    }
    // Gives the texture's address for comparing identity only, since the image it came from is
    // released on return. It is null when the skin has no such picture.
    static const rt::Texture* pictureOf(const char* image) {
        auto picture = engine::SkinAssets::image(image);
        return picture ? picture->texture().get() : nullptr;
    }
};

TEST_F(ReportPopupTest, TheTitleBandTellsTheResultAndALossTakesTheFailurePictureAndTexts) {
    struct Case {
        uint32_t result;
        bool sweep;
        std::string caption, info;
        const char* picture;
        size_t awards;
    };
    // Every case is opened with the default four award lines, so the last column tells how many
    // are shown: three for a win, none for a loss, all four for a sweep. Result 5 matches none of
    // the others and expects a caption with no text below it.
    const Case cases[] = {
        {0, false, "warResult.success", "warResult.successDes", game::GeneralLevUpInfoUint::BAND, 3},
        {1, false, "warResult.fail", "warResult.failDes", game::GeneralLevUpInfoUint::FAIL_BAND, 0},
        {5, false, "general.congratulations", "", game::GeneralLevUpInfoUint::BAND, 0},
        {2, true, "sweep.sweepComplete", "sweep.sweepCompleteDes", game::GeneralLevUpInfoUint::BAND, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        auto popup = open(c.result, c.sweep);
        ASSERT_TRUE(popup);
        const game::GeneralLevUpInfoUint& band = *popup->band();
        EXPECT_EQ(band.desText()->text(), game::TypeTexts::word(c.caption));
        // An empty info means the field itself must be empty, so no text is looked up for it.
        EXPECT_EQ(band.infoText()->text(), c.info.empty() ? "" : game::TypeTexts::word(c.info));
        ASSERT_TRUE(band.band());
        EXPECT_EQ(band.band()->texture().get(), pictureOf(c.picture));
        EXPECT_EQ(popup->awards().size(), c.awards);
        if (c.result == 1) {
            // The size is kept among the texts as a string; stod throws if that entry is not a
            // number.
            EXPECT_EQ(band.infoText()->fontSize(), std::stod(game::TypeTexts::word("warResult.failDesSize")));
            // A freshly made band supplies the default colour, so the check holds whatever that
            // default is.
            EXPECT_NE(band.infoText()->color(), game::GeneralLevUpInfoUint().infoText()->color())
                << "a light highlight colour";
        }
        engine::JAlert::closeAll();
    }
}

TEST_F(ReportPopupTest, ASweepsAwardsStandThreeToARowOnAPageThatScrollsPastItsHeight) {
    // Seven awards at three to a row fill rows of 3, 3 and 1.
    auto popup = open(2, true, 7);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->sweepGrid());
    const engine::JScrollContainer& grid = *popup->sweepGrid();
    EXPECT_EQ(grid.height(), 170);
    EXPECT_EQ(popup->awards().size(), 7u) << "a sweep shows every award line";
    // Three rows of cells and labels are taller than the page: it scrolls.
    EXPECT_GT(grid.maxVerticalScrollPosition(), 0);
    EXPECT_EQ(popup->closeRedButton()->y(), popup->renderHeight() - 90)
        << "the button stays put under the page";

    // Both sweeps have the key "102&5", so the first pop-up is closed before the second report is
    // stored and opened.
    engine::JAlert::closeAll();
    popup = open(2, true, 2);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->sweepGrid()->maxVerticalScrollPosition(), 0) << "one row fits";
}

TEST_F(ReportPopupTest, AWonReportFitsAStageSixHundredAndFortyTallWithItsButtonUnderTheAwards) {
    for (const citypanel::Aspect& aspect : {citypanel::kAspects.back(), citypanel::kAspects.front()}) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        for (uint32_t result : {0u, 1u}) {
            SCOPED_TRACE("result " + std::to_string(result));
            auto popup = open(result);
            ASSERT_TRUE(popup);
            // Measured in stage coordinates and over all children, so parts that reach above the
            // pop-up's own top count too.
            const rt::Rectangle whole = popup->getBounds(driver->stage().get());
            EXPECT_GE(whole.y, 0) << "the band stays on the stage";
            EXPECT_LE(whole.y + whole.height, aspect.height);
            const double asked = result == 0 ? 690 : 520;
            // The asked height must be kept only if it leaves 80 of the stage free. At 640 a loss
            // leaves 640 - 520 = 120 and must keep 520, while a win would need 690 and may be cut.
            if (aspect.height - asked >= 80) {
                EXPECT_EQ(popup->renderHeight(), asked) << "cut only when it must be";
            }
            const auto& red = popup->closeRedButton();
            EXPECT_LE(red->y() + red->height(), popup->renderHeight());
            if (result == 0) {
                // Under every award label.
                double lowest = 0;
                for (int i = 0; i < popup->numChildren(); ++i) {
                    auto child = std::dynamic_pointer_cast<engine::JTextField>(popup->getChildAt(i));
                    // Award labels are told from the pop-up's other text fields by the " x " in
                    // their text.
                    if (child && child->text().find(" x ") != std::string::npos)
                        lowest = std::max(lowest, child->y() + child->height());
                }
                // Without this the next check would pass even if no label had been found, as
                // lowest would still be 0.
                EXPECT_GT(lowest, 0);
                EXPECT_GE(red->y(), lowest);
            }
            engine::JAlert::closeAll();
        }
    }
}

TEST_F(ReportPopupTest, WithMoreReportsThanTheListShowsAFingerScrollsToTheNewestAndOpensIt) {
    constexpr uint32_t REPORTS = 12;
    auto page = reportList(REPORTS);
    ASSERT_TRUE(page && page->list());
    // Stages are numbered from 200, so the last of twelve is 211 and its key "211&5".
    const std::string newest =
        std::string(game::WarResultAlertListItem::NAME_PREFIX) + std::to_string(200 + REPORTS - 1) + "&5";
    // The row is looked up afresh on each call, because rows exist only for what shows and the
    // newest may not have been made yet. A row not found counts as out of reach.
    const auto reachable = [this](const std::string& name) {
        auto target = rt::Finger(*driver->stage()).locate(name);
        return target && target->reachable();
    };
    EXPECT_TRUE(reachable(std::string(game::WarResultAlertListItem::NAME_PREFIX) + "200&5"));
    EXPECT_FALSE(reachable(newest)) << "below the list's window at first";
    EXPECT_LE(page->list()->numChildren(), int(game::WarResultAlertListPage::ROWS) + 2)
        << "rows are made for what shows, not for every report";
    const rt::Rectangle area = page->list()->getBounds(driver->stage().get());
    // Each drag goes up the middle of the list, from 20 above its bottom edge to 20 below its top,
    // and 30 frames let the movement play out. The limit of 20 drags ends the loop if the row
    // never comes; the press below then fails the test.
    for (int drag = 0; drag < 20 && !reachable(newest); ++drag) {
        driver->drag(area.x + area.width / 2, area.y + area.height - 20, area.y + 20);
        driver->frames(30);
    }
    ASSERT_TRUE(press(newest));
    EXPECT_TRUE(engine::JAlert::getAlertById("WarResultSuccessAlertRender")) << "the newest report opens";
    const auto& left = game::CheckPointWarData::getInstance().warList();
    // Opening a report from the list takes it out of the store: eleven of the twelve remain, and
    // the key that is gone must be the opened one.
    EXPECT_EQ(left.size(), REPORTS - 1);
    EXPECT_EQ(std::find(left.begin(), left.end(), std::to_string(200 + REPORTS - 1) + "&5"), left.end());
}

TEST_F(ReportPopupTest, TheReportListHasItsRibbonAndTwoLinesAroundTheListAndTheButtonUnderTheSecond) {
    auto page = reportList(1);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->title2());
    EXPECT_EQ(page->title2()->text(), game::TypeTexts::word("warResult.report"));
    EXPECT_FALSE(page->lineTop() && page->lineTop()->visible()) << "the ribbon's underline is hidden";
    ASSERT_TRUE(page->listTop() && page->listBottom() && page->clearButton());
    EXPECT_LE(page->listTop()->y(), page->list()->y());
    EXPECT_GE(page->listBottom()->y(), page->list()->y() + page->list()->height());
    EXPECT_GT(page->clearButton()->y(), page->listBottom()->y()) << "the green button under the second line";
    // The button's y counts from content2, so content2's own y is added before comparing with the
    // height of the whole page.
    EXPECT_LE(page->content2()->y() + page->clearButton()->y() + page->clearButton()->height(),
              page->renderHeight());
    EXPECT_EQ(page->rows().size(), 1u);
}

TEST_F(ReportPopupTest, TheReportListFitsTheStageAndKeepsItsHeightWhereItHasRoom) {
    std::vector<double> heights;
    for (const citypanel::Aspect& aspect : {citypanel::kAspects.back(), citypanel::kAspects.front()}) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        // Called for the report it stores, "100&5" on both passes; the pop-up itself is closed at
        // once, before the list is opened.
        open(0);
        engine::JAlert::closeAll();
        game::InterFaceManager::getInstance().update(
            &game::ICheckPointResultData::updateCheckPointResultData);
        country();
        driver->frame();
        ASSERT_TRUE(press("warReportButton"));
        auto alert = engine::JAlert::getAlertById(game::WarResultAlertListPage::ID);
        ASSERT_TRUE(alert);
        // Only the bounds are needed, so the general display type is enough here.
        auto render = std::dynamic_pointer_cast<rt::DisplayObject>(alert->itemRender());
        ASSERT_TRUE(render);
        const rt::Rectangle whole = render->getBounds(driver->stage().get());
        EXPECT_GE(whole.y, 0);
        EXPECT_LE(whole.y + whole.height, aspect.height);
        // Filled in loop order, the last aspect first; the check after the loop therefore expects
        // the first entry of the table to be the taller stage.
        heights.push_back(whole.height);
        engine::JAlert::closeAll();
    }
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_GT(heights[1], heights[0]) << "a taller stage gives the list more room";
}

}  // namespace
}  // namespace hudtest
