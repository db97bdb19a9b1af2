// The building panel base: the record, level gauge and buttons by status,
// the job's time bar and speed-up kind, cancelling and demolishing with
// their dialogs, following the record while open, and the building picture.

#include <gtest/gtest.h>

#include "CityPanelFixture.h"
#include "engine/display/Gauge.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/mediator/ViewDestroy.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildingMediator.h"

namespace {

using citypanel::kNow;
using game::BuildingBaseSkin;
using game::BuildingMediator;

// Opens the building panel on slots of the fixture's small city and checks what it shows and what
// its buttons send. A test first sets the slot's status and queues a matching job, then opens the
// panel, because the panel is expected to show both at once. Frames driven by hand let a running
// job choose its speed-up kind, and taps go through the same route as a player's. Requests are
// read back from a loopback server as pairs of protocol and action, so the server must exist
// before the tap. Later changes to a slot reach the open panel through the city's update event.
class BuildingMediatorTest : public citypanel::CityPanelFixture {
protected:
    // The panel a tap on the slot opens.
    std::shared_ptr<BuildingMediator> open(uint32_t index) {
        // The slot must already have a record, because its type is read here without a check.
        game::CityLogic::showBuildUi(slot(index)->type, index);
        auto panel = openPanel<BuildingMediator>();
        // A non-fatal check, because googletest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(panel);
        return panel;
    }
    static BuildingBaseSkin& view(const std::shared_ptr<BuildingMediator>& panel) {
        return *panel->buildingView();
    }
    // The space between the button's lower edge and the panel's. In a panel 400 high, a button 40
    // high at y 335 leaves 25.
    static double bottomGap(const BuildingBaseSkin& skin, const engine::JButton& button) {
        return skin.panelHeight() - button.y() - button.buttonHeight();
    }
};

TEST_F(BuildingMediatorTest, TheGaugeShowsTheLevelAgainstTheMaximum) {
    struct Case {
        uint32_t level, max;
        double ratio;
        const char* caption;
        bool upgradable;
    };
    // The ratio is not always level over maximum: 1 of 20 would be 0.05, but 0.07 is expected. A
    // level above the maximum is shown as the maximum, so 25 of 20 reads 20/20 with a full gauge
    // and no upgrade.
    for (const Case& c : {Case{1, 20, 0.07, "1/20", true}, Case{10, 20, 0.5, "10/20", true},
                          Case{1, 1, 1.0, "1/1", false}, Case{25, 20, 1.0, "20/20", false}}) {
        SCOPED_TRACE(c.caption);
        // Works on a copy of the row and stores it again under the same type, before the panel is
        // given its record.
        auto common = *store->buildCommon.get(17);
        common.maxlevel = c.max;
        store->buildCommon.add(17, common);
        slot(6)->level = c.level;
        // Made directly and not through the panel manager, so the loop has to dispose of it itself
        // at the end of the round.
        auto panel = engine::Mediator::create<BuildingMediator>();
        panel->setBuildingData(slot(6));
        EXPECT_EQ(panel->buildingLevel(), std::min(c.level, c.max));
        EXPECT_NEAR(view(panel)._progressBar->gauge()->gauge()->ratio(), c.ratio, 1e-9);
        EXPECT_EQ(view(panel)._progressBar->label()->text(), c.caption);
        EXPECT_EQ(view(panel).upBtn->enabled(), c.upgradable);
        panel->dipsose();
    }
}

TEST_F(BuildingMediatorTest, AnIdleBuildingOffersDemolitionAndTheUpgradePanel) {
    auto panel = open(6);
    BuildingBaseSkin& skin = view(panel);
    EXPECT_EQ(skin.titleText()->text(), "Name17");
    EXPECT_EQ(skin.build_des->text(), "About 17");
    EXPECT_EQ(skin.dispBtn->text(), "removal");
    EXPECT_TRUE(skin.dispBtn->enabled());
    EXPECT_EQ(skin.upBtn->text(), "buildUpgrade");
    EXPECT_FALSE(skin.timeBar->visible());
    // 25 is the gap without a time bar; the running job below expects 34.
    EXPECT_DOUBLE_EQ(bottomGap(skin, *skin.dispBtn), 25);
    EXPECT_DOUBLE_EQ(bottomGap(skin, *skin.upBtn), 25);
    // The picture: 150 wide, its bottom on the gauge's bottom.
    EXPECT_FALSE(skin.build->isDefaultPicture());
    // The sample picture is 120 wide, so filling 150 means a scale of 1.25. The width read here is
    // the unscaled one, hence the product.
    EXPECT_NEAR(skin.build->getWidth() * skin.build->scaleX(), 150, 1e-9);
    // The scaled height is cut to a whole number before the foot is compared, so the sum here has
    // to cut it too.
    EXPECT_NEAR(skin.build->y() + std::trunc(skin.build->getHeight() * skin.build->scaleY()),
                skin._progressBar->y() + skin._progressBar->height(), 1e-9);

    // The right button opens the upgrade panel above, this one stays.
    tap(skin.upBtn);
    auto upgrade = openPanel<game::BuildAndUplevMaditor>();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->buildingData(), slot(6));
    EXPECT_TRUE(openPanel<BuildingMediator>());
}

// Whatever its shape, the sample's building picture stands inside its frame, its foot on the gauge's foot.
TEST_F(BuildingMediatorTest, TheBuildingPictureStandsInsideItsFrame) {
    for (auto [slotIndex, type] : {std::pair{25u, 6u}, std::pair{26u, 8u}, std::pair{27u, 17u}}) {
        SCOPED_TRACE(type);
        // These slots are not in the fixture's city, so each gets a record of its own, with an id
        // no other record uses.
        record(slotIndex, type, 5, 1000 + slotIndex);
        auto panel = open(slotIndex);
        ASSERT_TRUE(panel);
        BuildingBaseSkin& skin = view(panel);
        ASSERT_FALSE(skin.build->isDefaultPicture());
        // Measured in the space of the frame's parent, so that it can be compared with the
        // picture's own x and y.
        const rt::Rectangle box = skin.buildRect->getBounds(skin.buildRect->parent());
        const double width = skin.build->getWidth() * skin.build->scaleX();
        const double height = std::trunc(skin.build->getHeight() * skin.build->scaleY());
        EXPECT_GE(skin.build->y(), box.y);
        EXPECT_GE(skin.build->x(), box.x);
        EXPECT_LE(skin.build->x() + width, box.right());
        EXPECT_NEAR(skin.build->y() + height, skin._progressBar->y() + skin._progressBar->height(), 1e-9);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(BuildingMediatorTest, ARunningJobCountsDownAndOffersTheSpeedUpOfItsKind) {
    slot(6)->status = 2;
    // The job names its building by id: 1006 is the id of slot 6. With 600 of 1000 seconds to go
    // it started 400 seconds ago, which gives the total and passed times expected below.
    auto work = job(1006, 1000, 600);
    auto panel = open(6);
    BuildingBaseSkin& skin = view(panel);
    EXPECT_EQ(skin.dispBtn->text(), "cannel");
    EXPECT_EQ(skin.upBtn->text(), "speedUp.type2");
    EXPECT_TRUE(skin.timeBar->visible());
    EXPECT_DOUBLE_EQ(bottomGap(skin, *skin.upBtn), 5 + 24 + 5);
    EXPECT_EQ(skin.timeBar->totalTime(), 1000u);
    EXPECT_NEAR(skin.timeBar->passTime(), 400, 1e-9);
    // 0 means that no kind has been chosen yet, although the button already carries the type2
    // caption.
    EXPECT_EQ(panel->oldType(), 0u);

    // Before the first frame a tap does nothing; the first frame picks the kind.
    nettest::LoopbackGameConnection server;
    // That this tap sends nothing is proved at the end of the test, where the server holds a
    // single request, the free finish.
    tap(skin.upBtn);
    frame();
    EXPECT_EQ(panel->oldType(), 2u);  // no alliance, more than the free time left
    EXPECT_EQ(skin.upBtn->text(), "speedUp.type2");
    // Within the free time it becomes the free finish, purple; a tap asks for it.
    frame(300);
    // About 300 seconds are left now. That counts as within the free time, while the 600 of the
    // first frame did not.
    EXPECT_EQ(panel->oldType(), 1u);
    EXPECT_EQ(skin.upBtn->text(), "speedUp.type1");
    tap(skin.upBtn);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5082u, 3u));
}

TEST_F(BuildingMediatorTest, TheSpeedUpShownIsTheOneATapSendsAfterTheSlotIsAppliedAgain) {
    struct Case {
        const char* name;
        uint32_t alliance;
        int64_t left;
        const char* text;
        uint32_t action;
    };
    // Both kinds have a caption other than type2, the one a job of status 2 shows before its first
    // frame. A caption that fell back when the record was applied again would therefore be
    // noticed.
    for (const Case& c : {Case{"free finish", 0, 300, "speedUp.type1", 3},
                          Case{"alliance help", 3, 900, "speedUp.type3", 7}}) {
        SCOPED_TRACE(c.name);
        // A new server each round, so that the count of requests starts from zero.
        nettest::LoopbackGameConnection server;
        game::CityData::player->allianceId = c.alliance;
        slot(6)->status = 2;
        // The previous round's job has the same target and would otherwise still be in the list
        // beside the new one.
        game::TimeQueueData::getInstance().timeList()->clear();
        job(1006, 1000, c.left);
        auto panel = open(6);
        BuildingBaseSkin& skin = view(panel);
        frame();
        ASSERT_EQ(skin.upBtn->text(), c.text);
        // An update of the same slot while the job runs (its status unchanged) applies the record again.
        updated(6);
        // The kind is worked out on a frame, so one has to pass after the update before the
        // caption is compared.
        frame();
        EXPECT_EQ(skin.upBtn->text(), c.text) << "the button names the speed-up a tap sends";
        tap(skin.upBtn);
        const auto sent = requests(server, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], std::make_pair(5082u, c.action));
        // Ends the cooldown by hand, since one left running from this round could hold back the
        // next round's tap.
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::TIME);
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(BuildingMediatorTest, AJobThatEndsBeforeItStartsFillsAtOnce) {
    slot(6)->status = 1;
    auto work = job(1006, 0, 0);
    // The job is shared with the queue, so the panel sees this change. The end now lies 5 seconds
    // before the start, and the total must come out as 0, not as a negative span wrapped to a huge
    // unsigned number.
    work->endTime = int32_t(work->startTime) - 5;
    auto panel = open(6);
    EXPECT_EQ(view(panel).timeBar->totalTime(), 0u);
    frame();
    EXPECT_EQ(panel->oldType(), 1u);  // worked out for 0 seconds left
}

TEST_F(BuildingMediatorTest, CancellingABuildAsksFirstAndCancellingADemolitionDoesNot) {
    nettest::LoopbackGameConnection server;
    slot(6)->status = 2;
    job(1006, 1000, 600);
    auto panel = open(6);
    tap(view(panel).dispBtn);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tempWord11");
    // Declining must leave the panel open and send nothing; the single request counted after the
    // second try covers both taps.
    press(engine::JAlert::CANNEL);
    EXPECT_TRUE(openPanel<BuildingMediator>());
    tap(view(panel).dispBtn);
    press(engine::JAlert::OK);
    EXPECT_FALSE(openPanel<BuildingMediator>()) << "the panel closes";
    auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5082u, 6u));

    // Status 3 is a demolition under way. Cancelling it sends the same action 6 as cancelling the
    // build, but without a dialog and without closing the panel.
    slot(7)->status = 3;
    job(1007, 100, 50);
    auto demolishing = open(7);
    tap(view(demolishing).dispBtn);
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    EXPECT_TRUE(openPanel<BuildingMediator>()) << "it stays open";
    // The server keeps the earlier request, so two are awaited and the new one is the second.
    sent = requests(server, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], std::make_pair(5082u, 6u));
}

TEST_F(BuildingMediatorTest, DemolitionIsRefusedConfirmedOrOfferedAtOnce) {
    // The only barracks: refused with a toast, no dialog.
    auto barracks = open(5);
    // Slot 5 holds the city's one building of type 4.
    tap(view(barracks).dispBtn);
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    ASSERT_FALSE(game::HintView::saveArray().empty());
    engine::PanelManager::instance().removeAllPanel();

    // A watchtower asks first.
    record(9, 7, 2, 1009);
    auto tower = open(9);
    tap(view(tower).dispBtn);
    // Counts the open alerts instead of using dialog(), which returns null for an alert whose
    // content is not the standard kind.
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    // The confirmation has to go first, because dialog() looks at the newest alert and the farm's
    // is checked next.
    engine::JAlert::closeAll();
    engine::PanelManager::instance().removeAllPanel();

    // A farm goes straight to the dialog.
    auto farm = open(6);
    tap(view(farm).dispBtn);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogTitle(), "removal");
}

TEST_F(BuildingMediatorTest, TheDemolitionDialogOffersTheImmediateAndTheTimedChoice) {
    // levelRow returns the stored row itself, so the panel reads this value. Half of 3601 is
    // 1800.5, cut to 1800 seconds, which reads 30m.
    levelRow(17, 2).buildcosttime = 3601;
    // The round without the item must come first, because the item added in the second round stays
    // in the bag.
    for (uint32_t owned : {0u, 3u}) {
        SCOPED_TRACE(owned);
        if (owned) {
            game::ItemVo vo;
            vo.id = game::UInt64(77, 0);
            vo.itemType = BuildingMediator::BUILDING_DESTROY_ITEM;
            vo.amount = owned;
            game::ItemInfoData::getInstance().addItemVo(vo);
        }
        auto panel = open(6);
        tap(view(panel).dispBtn);
        auto render = dialog();
        ASSERT_TRUE(render);
        ASSERT_EQ(render->btns().size(), 2u);
        const auto& now = render->btns()[0];
        const auto& timed = render->btns()[1];
        // The flags do not mean refuse and accept here: CANNEL marks the immediate demolition and
        // OK the timed one.
        EXPECT_EQ(render->btnDatas()[0].btnFlag, engine::JAlert::CANNEL)
            << "the immediate choice on the left";
        EXPECT_EQ(now->text(), owned ? "tempWord12" : "ChangeNameView.buttonDes\n ");
        EXPECT_EQ(timed->text(), "tempWord13\n ");
        // The timed one shows half the building time, cut to whole seconds.
        bool shown = false;
        // The amount is a child of the button's content and not part of its caption, so it is
        // looked for by type.
        for (int i = 0; i < timed->content()->numChildren(); ++i)
            if (auto amount = std::dynamic_pointer_cast<game::MoneyText>(timed->content()->getChildAt(i)))
                shown = amount->valueText()->text() == "30m";
        EXPECT_TRUE(shown);
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
}

// The line between the two choices stands at the middle of the content, as
// high as the content, at every aspect class.
TEST_F(BuildingMediatorTest, AtEverySizeTheDemolitionDividerStandsBetweenTheTwoHalves) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(aspect.width) + " x " + std::to_string(aspect.height));
        useAspect(aspect);
        // The content's width follows the stage: 1136 gives 1019.2 with the middle at 509.6, and
        // the upright phone's 640 gives 548 with the middle at 274.
        const double width = aspect.width * 0.95 - 60;
        game::ViewDestroy content(width, 350, 0);
        const rt::Rectangle line = content.divider()->getBounds(&content);
        EXPECT_NEAR(line.x + line.width / 2, width / 2, 1.0);
        EXPECT_LT(line.width, 10.0);
        EXPECT_NEAR(line.height, 350, 1.0);
        // The left text has to end before the line and the right one start after it, so neither
        // runs across the divider.
        EXPECT_LE(content.immediate().des->x() + content.immediate().des->width(), line.x);
        EXPECT_GE(content.timed().des->x(), line.right());
        content.dispose();
    }
}

TEST_F(BuildingMediatorTest, TheDialogsChoicesSendTheirDemolitionAndClose) {
    // The demolition item on sale, which prices the demolition at once without one in the bag.
    game::GoodsVo goods;
    goods.nItemType = BuildingMediator::BUILDING_DESTROY_ITEM;
    goods.sBuyAmount = 1;
    goods.sShopType = BuildingMediator::DESTROY_SHOP;
    // The index is built from the same shop, item and amount as the fields above; the two must
    // agree for the offer to be found by its key.
    goods.index = game::GoodsVo::makeIndex(BuildingMediator::DESTROY_SHOP, goods.nItemType, 0, 0, 1);
    goods.setPrice(30);
    game::ShopInfoData::getInstance().addGoodsVo(goods);
    nettest::LoopbackGameConnection server;
    // Nothing here changes the slot after a request, so the building is still idle when the panel
    // is opened for the second choice.
    for (uint32_t flag : {engine::JAlert::CANNEL, engine::JAlert::OK}) {
        auto panel = open(6);
        tap(view(panel).dispBtn);
        press(flag);
        EXPECT_FALSE(openPanel<BuildingMediator>());
    }
    const auto sent = requests(server, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(5081u, 9u));  // at once
    EXPECT_EQ(sent[1], std::make_pair(5081u, 4u));  // timed
}

TEST_F(BuildingMediatorTest, TheOpenPanelFollowsItsSlotAndClosesWhenItBecomesAPlot) {
    slot(6)->status = 3;
    job(1006, 100, 50);
    auto panel = open(6);
    // Another slot changes nothing.
    slot(7)->level = 5;
    // The event carries only a slot index, so the panel has to compare it with its own slot and
    // leave the rest alone.
    updated(7);
    EXPECT_EQ(view(panel).dispBtn->text(), "cannel");
    // The job ended: idle again.
    slot(6)->status = 0;
    // The status and the queue are both brought up to date before the event, because the panel
    // reads them again when it arrives.
    game::TimeQueueData::getInstance().timeList()->clear();
    updated(6);
    EXPECT_EQ(view(panel).dispBtn->text(), "removal");
    // The demolition finished: the slot is a plot and the panel closes.
    slot(6)->setDefaultValue();
    updated(6);
    EXPECT_FALSE(openPanel<BuildingMediator>());
}

TEST_F(BuildingMediatorTest, ThePictureKeepsItsDefaultWithoutAPictureAndPlacesItsClip) {
    auto unit = std::make_shared<game::BuildUnit>();
    int reports = 0;
    unit->addEventListener(game::EventType::BUILD_UNIT_COMPLETE, [&](rt::Event&) { ++reports; });
    // The atlas has no picture of this name. The change is still reported as complete, but the
    // default picture stays.
    levelRow(17, 3).icon = "missing";
    unit->changeIcon(17, 3);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(unit->isDefaultPicture());
    // The fixture's rows stop at level 5, so level 9 has nothing to look up and the count must not
    // move.
    unit->changeIcon(17, 9);  // no row: no report
    EXPECT_EQ(reports, 1);
    unit->changeIcon(17, 2);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(unit->isDefaultPicture());
    // The unscaled width of the sample picture, which shows that the atlas picture has replaced
    // the default.
    EXPECT_DOUBLE_EQ(unit->getWidth(), 120);
    EXPECT_DOUBLE_EQ(unit->getMcY(), 0) << "no clip";
    unit->dispose();
}

}  // namespace
