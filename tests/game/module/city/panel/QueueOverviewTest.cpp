// The queue overview: its daily points tab with the award chests, the bar and
// the claim, and its tab of every timed job slot counting down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityPanelFixture.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButtonPage.h"
#include "game/common/HudHooks.h"
#include "game/common/PanelClass.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/MainUiTimeQueueItem.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "game/module/city/panel/time/LiveItem.h"
#include "game/module/city/panel/time/LiveJT.h"
#include "game/module/city/panel/time/LivenessBar.h"
#include "game/module/city/panel/time/LivenessItemAlertRender.h"
#include "game/module/city/panel/time/LivenessPage.h"
#include "game/module/city/panel/time/TimeQueueItem.h"
#include "game/module/city/panel/time/TimeQueueMediator.h"
#include "game/module/city/panel/time/TimeQueuePage.h"
#include "game/module/city/panel/time/TypeObj.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/view/TaskMediator.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "game/utils/TouchUtils.h"
#include "runtime/controls/ControlEvents.h"

namespace {

using citypanel::kNow;
using nettest::Bytes;
using nettest::WireBytes;

// Checks the queue overview from its arithmetic up to whole panels: the fill of the points bar,
// the refresh countdown, the claim of an award, and the rows of the queue tab with their buttons,
// bars and locks. The fixture stores three awards and two deeds, opens the overview by tapping the
// HUD's button and feeds it server replies as wire bytes. Requests are read back from a loopback
// connection, which must exist before the action that sends them. Much of the state lives in
// singletons and static fields, so tests set it before the rows are read and put some of it back
// at the end.
TEST(LivenessBarTest, EachChestOwnsAnEqualShareAndTheBarNeverOverfills) {
    struct Case {
        std::vector<uint32_t> thresholds;
        uint32_t points;
        double maximum;
        double value;
    };
    // With thresholds 10, 20, 40 and a maximum of 300 each chest owns 100. At 30 points two shares
    // are full, half of the third adds 50 and the sliver adds 2, which makes 252. The result is
    // then capped at the maximum.
    const Case cases[] = {
        {{}, 50, 300, 0},               // no chest shown: an empty bar, no division by zero
        {{10, 20, 40}, 0, 300, 2},      // the sliver only
        {{10, 20, 40}, 5, 300, 52},     // half of the first share
        {{10, 20, 40}, 10, 300, 102},   // exactly at the first threshold: one share
        {{10, 20, 40}, 30, 300, 252},   // half of the third share
        {{10, 20, 40}, 40, 300, 300},   // at the last threshold: full, not full + 2
        {{10, 20, 40}, 500, 300, 300},  // above every threshold: full, not a share over
        {{10, 10, 40}, 10, 300, 102},   // a segment of no length is not divided by
        {{10, 20}, 15, 0, 0},           // no maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_DOUBLE_EQ(game::LivenessBar::value(c.thresholds, c.points, c.maximum), c.value);
    }
}

TEST(TypeObjTest, TheRefreshCountdownStopsAtZeroInsteadOfWrapping) {
    EXPECT_EQ(game::TypeObj::secondsUntil(uint32_t(kNow + 90), kNow), 90u);
    EXPECT_EQ(game::TypeObj::secondsUntil(uint32_t(kNow), kNow), 0u);
    // A plain 32-bit subtraction of a time 5 seconds past would give 4294967291, so the past has
    // to be clamped to 0.
    EXPECT_EQ(game::TypeObj::secondsUntil(uint32_t(kNow - 5), kNow), 0u);
    EXPECT_EQ(game::TypeObj::secondsUntil(0, kNow), 0u);
}

class QueueOverviewTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the lines
        // below would go on with a fixture that was not fully set up.
        if (IsSkipped()) return;
        game::TaskMediator::registerHooks();
        // Awards at 20, 40 and 60 points, of the item 700050; two deeds.
        liveness(1, 1, 0, 2, 20, 0, "700050_1");
        liveness(2, 2, 0, 2, 40, 0, "700050_2");
        liveness(3, 3, 0, 2, 60, 0, "700050_3");
        // Types 7 and 8 are the kinds that the progress lines of a reply refer to. Deed 7 needs a
        // count of 4 and deed 8 a count of 2.
        liveness(4, 1, 7, 3, 5, 4, "deed7");
        liveness(5, 2, 8, 1, 10, 2, "deed8");
        game::ItemCfgVo item;
        item.id = 700050;
        item.catalog = "item";
        item.icon = 1;
        store->item.add(700050, item);
    }
    // The config type decides where a row appears: 2 makes an award chest, while 1 and 3 make deed
    // cells. The catalog is a word here, not a number, so these cells show no building.
    void liveness(uint32_t id, uint32_t index, uint32_t type, uint32_t configType, uint32_t point,
                  uint32_t max, const std::string& des) {
        game::LivenessCfgVo vo;
        vo.id = id;
        vo.index = index;
        vo.type = type;
        vo.configType = configType;
        vo.point = point;
        vo.max = max;
        vo.des = des;
        vo.catalog = "task";
        vo.pic = "1";
        store->liveness.add(id, vo);
    }
    std::string namesXml() const override {
        // The entry goes in just before the closing tag, which keeps the XML well formed. This
        // relies on the base text ending exactly with that tag.
        std::string xml = CityPanelFixture::namesXml();
        return xml.insert(xml.size() - std::string("</names>").size(),
                          "<buildCommonname025>Tasks</buildCommonname025>");
    }
    // Opens the overview by a real tap, so the button's own rules apply, such as closing other
    // panels or refusing during a tutorial step. The result is null when no overview is open.
    std::shared_ptr<game::TimeQueueMediator> openOverview() {
        // The HUD's button, on screen under the panels.
        auto button = std::make_shared<game::TaskReceiveButton>();
        windows->addChild(button);
        button->setX(100);  // inside the stage, as the HUD places it
        button->setY(100);
        tap(button);
        // The button is taken away again so that a further call can add its own.
        button->removeFromParent(true);
        frame();
        return openPanel<game::TimeQueueMediator>();
    }
    // A 5028 reply: points, claimed mask, reset time and progress lines {kind, count}.
    static void reply(uint32_t action, uint32_t result, uint32_t points, uint32_t claimed,
                      std::vector<std::pair<uint32_t, uint32_t>> lines = {}) {
        WireBytes body;
        // The fields are read by position, so their order and widths matter. The fixed part takes
        // 24 bytes and ends with the number of lines; each line adds 12, so two lines make 48.
        body.u16(action)
            .u16(result)
            .u32(points)
            .u32(claimed)
            .u32(uint32_t(kNow + 3600))
            .u32(0)
            .u16(0)
            .u16(uint16_t(lines.size()));
        for (const auto& [kind, count] : lines) body.u32(kind).u32(count).u32(0);
        rt::ByteArray bytes(nettest::serverFrame(game::Protocol::LIVENESS, body), rt::Endian::Little);
        // The message goes through the normal receiver and is handled before this call returns, so
        // tests can look at the chests straight afterwards.
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Null means that no such pop-up is open, so the same helper checks both its opening and its
    // closing.
    static std::shared_ptr<game::LivenessItemAlertRender> claimPopUp() {
        auto alert = engine::JAlert::getAlertById(game::LivenessItemAlertRender::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<game::LivenessItemAlertRender>(alert->itemRender())
                     : nullptr;
    }
    // Gives the states in chest order: 1 is not reached, 2 is reached and waiting, 3 is claimed.
    static std::vector<uint32_t> states(const game::LivenessPage& page) {
        std::vector<uint32_t> out;
        for (const auto& chest : page.chests()) out.push_back(chest->state());
        return out;
    }
};

TEST_F(QueueOverviewTest, TheButtonClosesTheOtherPanelsFirstAndKeepsAnOpenOverview) {
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::BuildBuildingMediator>());
    ASSERT_TRUE(openPanel<game::BuildBuildingMediator>());
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(openPanel<game::BuildBuildingMediator>()) << "closed by remove_all_panel";
    // Exactly one close event is expected. The ADD_PANEL sent above is not in the list, so
    // busEvents does not record it.
    EXPECT_EQ(busEvents, (std::vector<std::string>{game::ViewManager::REMOVE_ALL_PANEL}));
    EXPECT_EQ(openOverview(), panel) << "a second tap keeps the open overview";

    // While a tutorial step forbids panels the tap does nothing.
    engine::PanelManager::instance().removeAllPanel();
    busEvents.clear();
    game::NoobData::index = 4;
    EXPECT_FALSE(openOverview());
    EXPECT_TRUE(busEvents.empty());
}

TEST_F(QueueOverviewTest, TheButtonOpensTheOverviewOnItsPointsTabWhichAsksForTheDay) {
    // The page sends its request while the overview opens, so the connection is made first.
    nettest::LoopbackGameConnection server;
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->skin());
    EXPECT_EQ(panel->skin()->titleText()->text(), "tempWord402");
    auto page = panel->skin()->livenessPage();
    ASSERT_TRUE(page->isInited());
    // Pages are built when first shown, which is why the queue tests select tab 1 before they use
    // this page.
    EXPECT_FALSE(panel->skin()->queuePage()->isInited()) << "built on its first showing";
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The pair is the protocol number and the action: 5028 is the message that reply() answers,
    // and 1 asks for the day.
    EXPECT_EQ(sent[0], std::make_pair(5028u, 1u));
    EXPECT_EQ(states(*page), (std::vector<uint32_t>{1, 1, 1}));
    // The five stored rows split into three chests and two deed cells.
    EXPECT_EQ(page->cells().size(), 2u);
    EXPECT_EQ(page->resetText()->text(), "tempWord399") << "no reset time yet: only the word";
}

TEST_F(QueueOverviewTest, TheReplySetsTheChestsTheBarTheDeedsAndTheBadge) {
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    auto page = panel->skin()->livenessPage();
    // 40 points, award 1 claimed: award 2 waits; deed 7 done, deed 8 half.
    reply(1, 0, 40, 0b1, {{7, 4}, {8, 1}});
    // Bit 0 of the mask is award 1, so that chest is claimed. 40 points just reach the second
    // threshold, and the third at 60 stays locked.
    EXPECT_EQ(states(*page), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(panel->skin()->tips()->txt()->text(), "1");
    EXPECT_TRUE(panel->skin()->tips()->visible());
    // 40 points is the second of three thresholds: two full shares plus the sliver of 2.
    EXPECT_DOUBLE_EQ(page->barValue(), 2.0 / 3 * page->barMaximum() + 2);
    EXPECT_EQ(page->cells()[0]->countText()->text(), "4/4");
    EXPECT_TRUE(page->cells()[0]->doneShown());
    EXPECT_EQ(page->cells()[1]->countText()->text(), "1/2");
    EXPECT_FALSE(page->cells()[1]->doneShown());
    // The countdown text is checked after a frame. The reply set the reset to kNow + 3600, hence
    // one hour.
    frame();
    EXPECT_EQ(page->resetText()->text(), "01:00:00tempWord399");

    // A refused reply changes nothing.
    reply(1, 3, 60, 0b111);
    // Had result 3 been accepted, the mask 0b111 would have turned all three chests to 3.
    EXPECT_EQ(states(*page), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(panel->skin()->tips()->txt()->text(), "1");

    // A claimed bit shows claimed whatever the points; none waiting hides the badge.
    reply(3, 0, 10, 0b110);
    // 10 points lie below every threshold, yet bits 1 and 2 keep the second and third chests
    // claimed. With no chest in state 2 there is nothing for the badge to count.
    EXPECT_EQ(states(*page), (std::vector<uint32_t>{1, 3, 3}));
    EXPECT_FALSE(panel->skin()->tips()->visible());
}

TEST_F(QueueOverviewTest, ADeedOfTheMapLeadsOutThereUnlessTheTouchScrolledTheGrid) {
    int outs = 0;
    game::HudHooks::goOut = [&outs] { ++outs; };
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    auto cells = panel->skin()->livenessPage()->cells();
    ASSERT_EQ(cells.size(), 2u);
    // The second cell is deed 8, stored with config type 1. The first has config type 3 and so
    // ignores its tap below.
    ASSERT_EQ(cells[1]->data()->configType, game::LiveItem::LEADS_OUT);
    EXPECT_TRUE(game::TouchUtils::isRegistered(cells[1].get())) << "the cell takes taps";
    busEvents.clear();
    cells[0]->onTap();  // a deed of the city leads nowhere
    EXPECT_EQ(outs, 0);
    EXPECT_TRUE(busEvents.empty());
    cells[1]->onTap();
    EXPECT_EQ(busEvents, (std::vector<std::string>{game::ViewManager::REMOVE_ALL_PANEL}));
    EXPECT_FALSE(openPanel<game::TimeQueueMediator>()) << "every panel closes";
    EXPECT_EQ(outs, 1) << "then the bottom bar's switch leads out";

    // The tap closed the overview, so a new one is opened and its own cells are fetched.
    panel = openOverview();
    ASSERT_TRUE(panel);
    auto cell = panel->skin()->livenessPage()->cells()[1];
    auto grid = cell->container.lock();
    ASSERT_TRUE(grid);
    // The scroll event marks the current touch as a drag, so the onTap that follows must neither
    // close the panels nor call the hook again.
    grid->dispatchEventWith(rt::ControlEvents::SCROLL);  // the touch scrolled the grid
    busEvents.clear();
    cell->onTap();
    EXPECT_EQ(outs, 1);
    EXPECT_TRUE(busEvents.empty());
    EXPECT_TRUE(openPanel<game::TimeQueueMediator>());
    // The hook holds a reference to the local counter, so it has to be dropped before the counter
    // goes out of scope.
    game::HudHooks::resetForTests();
}

TEST_F(QueueOverviewTest, ADeedWhoseCatalogIsANumberShowsThatBuildingAtTheLevelOfItsPicture) {
    auto row = std::make_shared<game::LivenessCfgVo>();
    row->des = "deed7";
    row->max = 1;
    // A catalog made of digits is taken as a building type and the picture field as its level,
    // here type 17 at level 2.
    row->catalog = "17";
    row->pic = "2";
    auto cell = std::make_shared<game::LiveItem>();
    cell->setData(row);
    ASSERT_TRUE(cell->buildUnit());
    EXPECT_TRUE(cell->buildUnit()->visible());
    ASSERT_TRUE(cell->buildUnit()->picture());
    EXPECT_FALSE(cell->buildUnit()->isDefaultPicture()) << "the farm's level 2 picture";
    const double drawnWidth = cell->buildUnit()->getWidth() * cell->buildUnit()->scaleX();
    // A width of zero would pass the next check without proving anything.
    EXPECT_GT(drawnWidth, 0);
    EXPECT_LE(cell->buildUnit()->x() + drawnWidth, cell->width()) << "inside the cell";
    const double drawnHeight = cell->buildUnit()->getHeight() * cell->buildUnit()->scaleY();
    // The small allowance covers rounding when the scaled picture ends exactly where the points
    // text begins.
    EXPECT_LE(cell->buildUnit()->y() + drawnHeight, cell->pointText()->y() + 1e-9) << "above its points";
    // A picture's address, and a number too large for a building type, show no building.
    for (const char* catalog : {"task", "99999999999", "17a"}) {
        // Copying the row changes the catalog alone. 99999999999 is beyond the 32-bit limit of
        // 4294967295, and 17a has a letter after its digits.
        auto other = std::make_shared<game::LivenessCfgVo>(*row);
        other->catalog = catalog;
        // The same cell is reused, so the building left from the row before has to be hidden
        // again.
        cell->setData(other);
        EXPECT_FALSE(cell->buildUnit()->visible()) << catalog;
    }
    cell->dispose();
    EXPECT_FALSE(game::TouchUtils::isRegistered(cell.get()));
}

TEST_F(QueueOverviewTest, AChestOpensItsClaimPopUpWhichClaimsAReachedAwardByItsNumberFromOne) {
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    auto page = panel->skin()->livenessPage();
    // With 45 points and award 1 claimed, chest 0 is claimed, chest 1 at 40 is ready and chest 2
    // at 60 is locked, one chest for each case below.
    reply(1, 0, 45, 0b1);
    // Connected only now, after the overview has opened, so that the claim is the first and only
    // frame read back.
    nettest::LoopbackGameConnection server;
    // Locked (threshold above the points) and claimed awards offer a disabled button.
    struct Case {
        size_t chest;
        const char* key;
        bool enabled;
    };
    for (const Case& c :
         {Case{2, "liveness.receiveNoAward", false}, Case{0, "dayLogin.receiveHasAward", false},
          Case{1, "dayLogin.receiveAward", true}}) {
        SCOPED_TRACE(c.key);
        tap(page->chests()[c.chest]);
        auto popUp = claimPopUp();
        ASSERT_TRUE(popUp);
        // Chests are counted from 0 in the page but awards from 1 in the pop-up, so chest 1 is
        // award 2.
        EXPECT_EQ(popUp->awardIndex(), c.chest + 1);
        EXPECT_EQ(popUp->titleText()->text(), std::to_string(page->chests()[c.chest]->data->point) +
                                                  game::TypeTexts::word("tempWord400"));
        EXPECT_EQ(popUp->receiveBtn()->text(), game::TypeTexts::word(c.key));
        EXPECT_EQ(popUp->receiveBtn()->enabled(), c.enabled);
        EXPECT_EQ(popUp->contents()->datas().size(), page->chests()[c.chest]->data->itemTypeVec().size());
        // The enabled case comes last and leaves its pop-up open, because the claim after the loop
        // presses its button.
        if (c.enabled) break;
        // Checks that the press is refused because the button is disabled, and not because it is
        // hidden or covered.
        EXPECT_EQ(featuretest::whyAPlayerCannotPress(*popUp->receiveBtn()), "disabled");
        popUp->close();
        frame();
        EXPECT_FALSE(claimPopUp());
    }
    tap(claimPopUp()->receiveBtn());
    frame();
    EXPECT_FALSE(claimPopUp()) << "the claim closes the pop-up";
    const auto sent = server.frames(1);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& claim = sent[0];
    // The reads below go up to byte 19, so a shorter frame must end the test here.
    ASSERT_GE(claim.size(), 20u);
    // Numbers are sent low byte first: 5028 arrives as 164 and 19, and 19 * 256 + 164 gives it
    // back.
    EXPECT_EQ(claim[2] | claim[3] << 8, 5028);
    // Action 2 is the claim, where action 1 asked for the day.
    EXPECT_EQ(claim[4] | claim[5] << 8, 2);
    EXPECT_EQ(claim[16] | claim[17] << 8 | claim[18] << 16 | claim[19] << 24, 2) << "the second award";
    // The chest changes with the reply, not with the tap.
    EXPECT_EQ(page->chests()[1]->state(), game::LiveJT::READY);
    // The server confirms with bits 0 and 1 set, and only then does the second chest turn to
    // claimed.
    reply(2, 0, 45, 0b11);
    EXPECT_EQ(page->chests()[1]->state(), game::LiveJT::CLAIMED);
}

TEST_F(QueueOverviewTest, TheQueueTabListsTheSlotsRunningFirstAndCountsDown) {
    game::CustomTaskDate::DayRefreshTime = uint32_t(kNow - 30);  // passed: no wrap to 136 years
    job(1005, 1200, 900);                                        // a build runs
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    // Selecting the tab builds its page, so the job and the refresh time had to be in place
    // before.
    panel->skin()->tabs()->setSelectedIndex(1);
    auto page = panel->skin()->queuePage();
    ASSERT_TRUE(page->isInited());
    // readRows collects the rows from the game data without needing the page, so the order can be
    // checked apart from the drawing.
    const auto rows = game::TimeQueuePage::readRows();
    ASSERT_EQ(rows.size(), 12u) << "ten slots, then hero power and energy";
    EXPECT_EQ(rows[0].type, 1);
    EXPECT_FALSE(rows[0].vip);
    EXPECT_EQ(rows[0].showType, game::TypeObj::GREEN);
    EXPECT_EQ(rows[1].type, 1);
    EXPECT_TRUE(rows[1].vip) << "one build: the VIP slot is idle";
    EXPECT_EQ(rows[1].showType, game::TypeObj::GRAY);
    EXPECT_EQ(rows[9].showType, game::TypeObj::RED) << "no academy: research sorts last of the slots";
    EXPECT_EQ(rows[9].type, 2);
    EXPECT_FALSE(rows[10].isTimeQueue);
    EXPECT_EQ(rows[10].type, game::TypeObj::HERO_POWER);
    EXPECT_EQ(rows[11].type, game::TypeObj::ENERGY);
    // The row of the daily tasks is searched for by type and sub-type, since its place depends on
    // the sorting. The refresh passed 30 seconds ago, so its remaining time must read 0.
    for (const auto& row : rows)
        if (row.type == 3 && row.subType == 1) {
            EXPECT_TRUE(row.noTask);
            EXPECT_EQ(row.noTaskTime, 0u);
        }

    // The running build sorts first, so the item at index 0 is the one with a countdown.
    auto first = std::dynamic_pointer_cast<game::TimeQueueItem>(page->list()->getItemByIndex(0));
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->progress()) << "the running build counts down";
    EXPECT_EQ(first->tagText()->text(), "tempWord348");
    EXPECT_FALSE(first->goButton()->visible());
    const double before = first->progress()->ratio();
    // Only the clock moves here. The bar has to pick up the new time on the next frame, without
    // new data being set.
    setNow(kNow + 150);
    frame();
    EXPECT_GT(first->progress()->ratio(), before);
    EXPECT_EQ(first->progress()->button()->text(), "speedUp.type2") << "the speed-up of its job";

    // In an alliance, a job whose help was not asked offers the help button.
    game::CityData::player->allianceId = 3;
    // The earlier job is replaced by a fresh one, so that the row describes a job started after
    // the player joined an alliance.
    game::TimeQueueData::getInstance().timeList()->clear();
    job(1005, 1200, 900);
    page->updateTimeQueue();
    frame();
    auto helped = engine::JOpenListItem::create<game::TimeQueueItem>(600.0);
    // The running build is again row 0, so this item shows the new job and its button changes from
    // speedUp.type2 to speedUp.type3.
    helped->setData(game::TimeQueuePage::readRows()[0]);
    frame();
    ASSERT_TRUE(helped->progress());
    EXPECT_EQ(helped->progress()->button()->text(), "speedUp.type3");
    helped->dispose();
    // The refresh time is a static field and would otherwise reach the tests that follow.
    game::CustomTaskDate::DayRefreshTime = 0;
}

TEST_F(QueueOverviewTest, TheQueueTabAsksForTheOwnMarchesAndReadsAgainAsEachArrives) {
    nettest::LoopbackGameConnection server;
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    panel->skin()->tabs()->setSelectedIndex(1);
    const auto sent = requests(server, 2);
    // The first request is the points tab asking for its day, the second comes from selecting the
    // queue tab.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], std::make_pair(5207u, 16u)) << "the own marches, on the tab's first showing";
    // Reads the list afresh at each call and looks for the row of type 5, the marches. When there
    // is none it returns the largest unsigned value, which cannot be mistaken for 0 marches in
    // use.
    auto marchesUsed = [&] {
        for (const std::any& data : panel->skin()->queuePage()->list()->datas())
            if (const auto* row = std::any_cast<game::TypeObj>(&data); row && row->type == 5)
                return row->used;
        return ~0u;
    };
    EXPECT_EQ(marchesUsed(), 0u);
    auto march = std::make_shared<game::MapMarchDataReceiveVo>();
    march->i64MarchID = game::UInt64(41, 0);
    // The march is stored before the listeners are told. The page counts the stored marches when
    // the notice arrives, so the other order would still give 0.
    game::MarchOwnerData::getInstance().add(march);
    game::InterFaceManager::getInstance().update(&game::ICountryMarchOwnerAdd::addOwnerMarch, *march);
    EXPECT_EQ(marchesUsed(), 1u);
    // The march store is a singleton, so the march is removed for later tests.
    game::MarchOwnerData::getInstance().clear();
}

TEST_F(QueueOverviewTest, IdleSlotsWithTheirPlaceOfferTheGoButton) {
    for (const game::TypeObj& row : game::TimeQueuePage::readRows()) {
        auto item = engine::JOpenListItem::create<game::TimeQueueItem>(600.0);
        item->setData(row);
        SCOPED_TRACE(row.title);
        // Barracks stand (the VIP slot's button lies under the lock); the
        // academy does not; task lists with an open task lead to the task
        // panel; builds, marches and the power rows have no button.
        const bool go = row.isTimeQueue && (row.type == 4 || (row.type == 3 && !row.noTask));
        EXPECT_EQ(item->goButton()->visible(), go);
        // Type 2 is research. Without an academy its tag shows this word in place of a state.
        if (row.isTimeQueue && row.type == 2) {
            EXPECT_EQ(item->tagText()->text(), "tempWord360");
        }
        // The VIP task list, type 3, is left out here because this check covers the other VIP
        // slots.
        if (row.isTimeQueue && row.vip && row.type != 3) {
            EXPECT_TRUE(item->lockShown()) << "no VIP";
        }
        item->dispose();
    }
}

TEST_F(QueueOverviewTest, TheGoButtonClosesEveryPanelAndOpensThePlaceOfTheSlot) {
    auto overview = openOverview();
    ASSERT_TRUE(overview);
    busEvents.clear();
    game::TypeObj troops;
    // Type 4 with sub-type 7 stands for a troop slot whose place is the barracks, found below at
    // slot 5.
    troops.setTimeVo(4, 7);
    troops.callBack();
    // The close event comes before the new panel opens; the other way round the barracks' panel
    // would be closed as well.
    EXPECT_EQ(busEvents, (std::vector<std::string>{game::ViewManager::REMOVE_ALL_PANEL}));
    EXPECT_FALSE(openPanel<game::TimeQueueMediator>()) << "the overview closes too";
    auto barracks = openPanel<game::BuildingMediator>();
    ASSERT_TRUE(barracks) << "the barracks' panel";
    EXPECT_EQ(barracks->buildingData()->index, 5u);

    // The alliance tasks without an alliance: a toast, and the panels stay.
    overview = openOverview();
    ASSERT_TRUE(overview);
    busEvents.clear();
    // Old hints are cleared so that an entry found below must come from this callBack.
    game::HintView::saveArray().clear();
    game::TypeObj alliance;
    alliance.setTimeVo(3, 2);
    alliance.callBack();
    EXPECT_FALSE(game::HintView::saveArray().empty());
    EXPECT_TRUE(busEvents.empty());
    EXPECT_TRUE(openPanel<game::TimeQueueMediator>());
}

TEST_F(QueueOverviewTest, ATaskRowsGoButtonOpensTheTaskPanelOnTheTabOfItsList) {
    // Without an alliance the ALLIANCE turn would end in a toast, as in the test before, and open
    // no task panel.
    game::CityData::player->allianceId = 3;
    for (uint32_t kind : {game::TaskMediator::DAILY, game::TaskMediator::ALLIANCE, game::TaskMediator::VIP}) {
        SCOPED_TRACE(kind);
        auto overview = openOverview();
        ASSERT_TRUE(overview);
        busEvents.clear();
        game::TypeObj tasks;
        // The kind is passed as the sub-type of the row, and the task panel must come up with the
        // same value.
        tasks.setTimeVo(3, kind);
        tasks.callBack();
        EXPECT_EQ(busEvents, (std::vector<std::string>{game::ViewManager::REMOVE_ALL_PANEL}));
        EXPECT_FALSE(openPanel<game::TimeQueueMediator>()) << "the overview closes";
        auto panel = openPanel<game::TaskMediator>();
        ASSERT_TRUE(panel) << "the task panel opens";
        EXPECT_EQ(panel->subType(), kind);
        // This text comes from the entry that namesXml adds in this fixture.
        EXPECT_EQ(panel->panel()->titleText()->text(), "Tasks");
        tap(panel->panel()->btn_back);
        frame();
        EXPECT_FALSE(openPanel<game::TaskMediator>()) << "its back button closes it";
    }
}

TEST_F(QueueOverviewTest, ATaskListWithoutAnOpenTaskCountsDownToItsRefreshOnABar) {
    // Set before setTimeVo, which works out the remaining time from it.
    game::CustomTaskDate::DayRefreshTime = uint32_t(kNow + 90);
    game::TypeObj daily;
    daily.setTimeVo(3, 1);
    ASSERT_TRUE(daily.noTask);
    auto item = engine::JOpenListItem::create<game::TimeQueueItem>(600.0);
    item->setData(daily);
    ASSERT_TRUE(item->refreshBar());
    EXPECT_TRUE(item->refreshBar()->parent()) << "shown in the row";
    // The refresh lies 90 seconds ahead, and that whole span becomes the length of the bar.
    EXPECT_EQ(item->refreshBar()->totalTime(), 90u);
    EXPECT_EQ(item->refreshBar()->textField()->text(), "00:01:30");
    EXPECT_EQ(item->desText()->text(), "");
    EXPECT_EQ(item->tagText()->text(), "tempWord407");
    EXPECT_FALSE(item->goButton()->visible());
    // After 30 of the 90 seconds one minute is left and a third of the bar is filled.
    frame(30);
    EXPECT_EQ(item->refreshBar()->textField()->text(), "00:01:00");
    EXPECT_NEAR(item->refreshBar()->progress(), 1.0 / 3, 1e-9);
    // This brings the total to 120 seconds, past the end of the bar, which must have stopped by
    // itself.
    frame(90);
    EXPECT_FALSE(item->refreshBar()->running()) << "it stops at the refresh";
    // Reused for another row, the bar goes.
    game::TypeObj power;
    power.setPower(game::TypeObj::HERO_POWER);
    // Rows are reused with other data, so setData has to remove what the former row added.
    item->setData(power);
    EXPECT_FALSE(item->refreshBar());
    item->dispose();
    game::CustomTaskDate::DayRefreshTime = 0;
}

TEST_F(QueueOverviewTest, TheVipLockShowsTheLevelThatOpensTheSlotInPictureDigits) {
    game::VipCfgVo vip;
    vip.id = 12;
    vip.lev = 12;
    vip.buildQueue = 1;
    // The level must be stored before setTimeVo, which looks up the VIP level that opens the slot.
    store->vip.add(vip.id, vip);
    game::TypeObj build;
    // The negative type selects the VIP slot of the builds. Level 12 is the one stored with a
    // build queue, so it becomes the opening level.
    build.setTimeVo(-1);
    ASSERT_EQ(build.vipOpenLev, 12u);
    auto item = engine::JOpenListItem::create<game::TimeQueueItem>(600.0);
    item->setData(build);
    ASSERT_TRUE(item->lockShown());
    ASSERT_TRUE(item->lockLevel());
    EXPECT_EQ(item->lockLevel()->numb(), "12");
    EXPECT_EQ(item->lockLevel()->type(), 2) << "the plain digit set";
    // Two digits in 12 give two pictures.
    EXPECT_EQ(item->lockLevel()->images().size(), 2u) << "one picture per digit";
    // Clearing has to take the digits away with the lock, or a reused row would still show them.
    item->clear();
    EXPECT_FALSE(item->lockShown());
    EXPECT_FALSE(item->lockLevel());
    item->dispose();
}

TEST_F(QueueOverviewTest, ThePowerRowsFollowTheAmountsEveryFrame) {
    auto& player = *game::CityData::player;
    player.hero.curPower = 30;
    // 30 of 120 fills a quarter of the bar, and an amount below the maximum gives the red state.
    player.hero.totalPower = 120;
    // The remaining time is stored as text and appears on the bar unchanged.
    player.hero.heroPowerTime = "01:30:00";
    auto item = engine::JOpenListItem::create<game::TimeQueueItem>(600.0);
    game::TypeObj power;
    power.setPower(game::TypeObj::HERO_POWER);
    item->setData(power);
    ASSERT_TRUE(item->powerBar());
    EXPECT_EQ(item->titleText()->text(), game::TypeTexts::word("heroAndSkill.hero.heroManual"));
    EXPECT_EQ(item->tagText()->text(), "tempWord348");
    EXPECT_EQ(item->powerText()->text(), "30/120");
    EXPECT_DOUBLE_EQ(item->powerBar()->progress(), 0.25);
    EXPECT_EQ(item->powerBar()->textField()->text(), "01:30:00");
    EXPECT_EQ(item->shownType(), game::TypeObj::RED);
    EXPECT_FALSE(item->goButton()->visible());

    // The energy (player attributes 63 and 64): gray at 0, red below the maximum, green at it.
    game::TypeObj energy;
    energy.setPower(game::TypeObj::ENERGY);
    // The same item changes from hero power to energy, so its bar must now follow the other
    // amounts.
    item->setData(energy);
    struct Case {
        uint32_t now;
        int32_t colour;
        double fill;
    };
    player.userAtts.set(64, 50);
    for (const Case& c : {Case{0, game::TypeObj::GRAY, 0}, Case{20, game::TypeObj::RED, 0.4},
                          Case{50, game::TypeObj::GREEN, 1}}) {
        SCOPED_TRACE(c.now);
        // Only the attribute changes, with no further setData, so the row must read the amount
        // again in the frame. 20 of 50 gives 0.4.
        player.userAtts.set(63, c.now);
        frame();
        EXPECT_EQ(item->shownType(), c.colour);
        EXPECT_DOUBLE_EQ(item->powerBar()->progress(), c.fill);
        EXPECT_EQ(item->powerText()->text(), std::to_string(c.now) + "/50");
    }
    // The current amount is still 50 from the last case, so this would divide 50 by 0 if a missing
    // maximum were not handled.
    player.userAtts.set(64, 0);
    frame();
    EXPECT_DOUBLE_EQ(item->powerBar()->progress(), 0) << "no maximum: no fill";
    item->dispose();
}

}  // namespace
