// The activity window against the local test peer: the detail asked for on
// opening and shown with its stages and rank rewards, the alliance top three
// arriving before the detail, the history tab's walk back through the past
// runs (afresh at each selection), a winner's prize, and the alliance
// ranking arriving in three frames, in one dialog however often it is asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/PrizeVo.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/customUI/others/Jline.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/ActivityDefailMediator.h"
#include "game/module/activitys/view/AcitivityAliianceRankPage.h"
#include "game/module/activitys/view/ActivityAliianceThree.h"
#include "game/module/activitys/view/ActivityAllianceRankList.h"
#include "game/module/activitys/view/ActivityAllianceRankListItem.h"
#include "game/module/activitys/view/ActivityDefailItem.h"
#include "game/module/activitys/view/ActivityDefailListPage.h"
#include "game/module/activitys/view/ActivityDefailPage.h"
#include "game/module/activitys/view/ActivityDefailSkin.h"
#include "game/module/activitys/view/ActivityHistoryDefailView.h"
#include "game/module/activitys/view/ActivityHistoryItem.h"
#include "game/module/activitys/view/ActivityHistoryPage.h"
#include "game/module/activitys/view/ActivityRankPage.h"
#include "game/module/activitys/view/FirstActivityAwardPage.h"
#include "game/module/activitys/view/HistoryListItem.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/support/PanelStage.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "runtime/app/LocalTime.h"

namespace {

using game::ActivityData;
using testpeer::PeerActivities;

constexpr uint32_t SIEGE = 1003;
constexpr uint32_t FIRST_PRIZE = 30001, STAGE_PRIZE = 40001, WINNER_PRIZE = 77, GEM = 200001;

class ActivityWindowAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        rt::LocalTime::setZoneOffset(8 * 60);
        engine::Pools::resource = std::make_shared<engine::Resource>();
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        auto data = std::make_shared<game::MyStaticData>();
        game::activitiesvo row;
        row.id = 1;
        row.type = SIEGE;
        row.catalog = "activity";
        row.icon = 1;
        data->activities.add(row.id, row);
        game::ItemCfgVo gem;
        gem.id = GEM;
        gem.name = "gem";
        gem.catalog = "item";
        gem.icon = 1;
        data->item.add(gem.id, gem);
        for (auto [id, startLev, endLev] : {std::tuple{FIRST_PRIZE, 1, 1}, std::tuple{FIRST_PRIZE + 1, 2, 10},
                                            std::tuple{STAGE_PRIZE, 0, 0}}) {
            game::PrizeVo prize;
            prize.id = int32_t(id);
            prize.startLev = startLev;
            prize.endLev = endLev;
            prize.awarditem1 = int32_t(GEM);
            prize.awarditem1amount = 5;
            data->prize.add(prize.id, prize);
        }
        engine::Pools::staticData = data;
        const uint32_t now = serverSeconds();
        economy->activities.schedules = {{SIEGE, now - 100, now - 50, now + 3600}};
        PeerActivities::Detail detail;
        detail.reached = 250;
        detail.taskTypes = {1, 0, 0, 0, 0};
        detail.stagePoints = {100, 300, 600, 0, 0};
        detail.stageAwards = {STAGE_PRIZE, 0, STAGE_PRIZE, 0, 0};
        detail.firstPrize = FIRST_PRIZE;
        economy->activities.details = {{SIEGE, detail}};
        // The latest run first; each began as the one before it ended.
        economy->activities.periods = {
            {SIEGE,
             {{900, 1000, 0, {{7, 2, 1, WINNER_PRIZE, 50, "", "Ann"}, {8, 2, 4, 0, 20, "TAG", "Bo"}}},
              {800, 900, 0, {{9, 1, 1, WINNER_PRIZE, 40, "TAG", "Cy"}}},
              {700, 800, 0, {}}}}};
        economy->activities.prizes = {{WINNER_PRIZE, std::to_string(GEM) + "_3_0_2"}};
        economy->activities.members = {
            {SIEGE,
             {{1, 1, 1, 0, 90, "", "North"}, {2, 1, 2, 0, 60, "", "East"}, {3, 1, 3, 0, 30, "", "West"}}}};
        economy->activities.membersPerPage = 1;
    }
    void TearDown() override {
        stage.close();
        engine::Pools::staticData.reset();
        rt::LocalTime::resetForTests();
        CityEconomyLoopback::TearDown();
    }
    std::shared_ptr<game::ActivityDefailMediator> open() {
        auto window = engine::Mediator::create<game::ActivityDefailMediator>(SIEGE);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(window));
        return window;
    }
    static std::shared_ptr<game::ActivityDefailItem> body(const game::ActivityDefailMediator& window) {
        return window.skin()->detailPage()->body();
    }
    template <typename T>
    static std::shared_ptr<T> dialog() {
        for (const auto& alert : engine::JAlert::openAlerts())
            if (auto render = std::dynamic_pointer_cast<T>(alert->itemRender())) return render;
        return nullptr;
    }
    template <typename T>
    static size_t dialogsOf() {
        size_t count = 0;
        for (const auto& alert : engine::JAlert::openAlerts())
            count += std::dynamic_pointer_cast<T>(alert->itemRender()) != nullptr;
        return count;
    }
    static std::vector<std::string> shownRuns(const game::ActivityHistoryPage& page) {
        std::vector<std::string> out;
        for (const auto& run : page.runs()) {
            std::string names;
            for (const auto& row : run->rows()) names += (names.empty() ? "" : ",") + row->nameText()->text();
            out.push_back(names);
        }
        return out;
    }

    featuretest::PanelStage stage;
};

TEST_F(ActivityWindowAgainstThePeerTest, TheDetailIsAskedForOnOpeningAndATopThreeBeforeItWaitsForIt) {
    loginAndSettle();
    // The top three comes before the window's detail: it is kept until the detail is shown.
    auto window = open();
    PeerActivities::Line lead{1, 1, 1, 0, 900, "", "North"};
    ASSERT_TRUE(economy->activities.pushTopThree(SIEGE, {lead}));
    ASSERT_TRUE(pump([&] { return body(*window)->firstAward() != nullptr; }));
    settle();
    auto shown = body(*window);
    EXPECT_EQ(shown->pointsText()->text(),
              game::TypeTexts::word("activity.activityDefailItem.des3") + "\n250");
    ASSERT_EQ(shown->stageBlocks().size(), 2u);
    EXPECT_EQ(shown->stageBlocks()[1]->stageText()->text(),
              game::TypeTexts::word("activity.activityDefailListPage.des5") + "3");
    ASSERT_EQ(shown->allianceRows().size(), 1u);
    EXPECT_EQ(shown->allianceRows()[0]->text(1)->text(), "North");
    // Under the first-rank block.
    EXPECT_GT(shown->allianceRows()[0]->parent()->y(), shown->firstAward()->y());
    EXPECT_TRUE(shown->listensToClock());
    // A second top three in the same window changes nothing.
    ASSERT_TRUE(economy->activities.pushTopThree(SIEGE, {lead, lead}));
    settle();
    EXPECT_EQ(body(*window)->allianceRows().size(), 1u);

    // The alliance ranking in three frames opens its dialog once, each place once.
    body(*window)->allianceButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    ASSERT_TRUE(pump([&] { return dialog<game::AcitivityAliianceRankPage>() != nullptr; }));
    settle();
    EXPECT_EQ(ActivityData::getInstance().activityRank(), (std::vector<uint32_t>{1, 2, 3}));
    auto ranking = dialog<game::AcitivityAliianceRankPage>();
    EXPECT_EQ(ranking->rankList()->list()->datas().size(), 3u);
    EXPECT_FALSE(ranking->lineTop()->visible());
    size_t dialogs = 0;
    for (const auto& alert : engine::JAlert::openAlerts())
        if (std::dynamic_pointer_cast<game::AcitivityAliianceRankPage>(alert->itemRender())) ++dialogs;
    EXPECT_EQ(dialogs, 1u);
    // Closing the dialog forgets the ranking.
    ranking->close();
    EXPECT_TRUE(ActivityData::getInstance().activityRank().empty());

    // Closing the window empties the detail slot.
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                      std::static_pointer_cast<engine::Mediator>(window));
    settle();
    EXPECT_FALSE(ActivityData::getInstance().getActivityDefail());
}

TEST_F(ActivityWindowAgainstThePeerTest,
       TapsOnTheAllianceRankingBeforeItsAnswerShowOneDialogWithTheLaterAnswer) {
    loginAndSettle();
    auto window = open();
    ASSERT_TRUE(pump([&] { return body(*window)->firstAward() != nullptr; }));
    ASSERT_TRUE(economy->activities.pushTopThree(SIEGE, {{1, 1, 1, 0, 900, "", "North"}}));
    ASSERT_TRUE(pump([&] { return body(*window)->allianceButton() != nullptr; }));
    // A finger that lets no answer in between its taps: the second tap comes when the server has
    // answered the first, with a ranking that has grown since, and before that answer is read.
    citypanel::PanelFinger finger(stage.windows, stage.alerts, [] {});
    auto shown = body(*window);
    shown->setVerticalScrollPosition(shown->allianceButton()->parent()->y());
    finger.settle();
    ASSERT_TRUE(finger.press(game::ActivityDefailItem::ALLIANCE_RANKING));
    ASSERT_TRUE(pump([&] { return framesOf(testpeer::Role::Game, 5218) == 1; }));
    economy->activities.members[SIEGE].push_back({4, 1, 4, 0, 10, "", "South"});
    ASSERT_TRUE(finger.press(game::ActivityDefailItem::ALLIANCE_RANKING));
    ASSERT_TRUE(pump([&] { return ActivityData::getInstance().activityRank().size() == 4; }));
    // One dialog, which shows the later answer.
    ASSERT_EQ(dialogsOf<game::AcitivityAliianceRankPage>(), 1u);
    auto ranking = dialog<game::AcitivityAliianceRankPage>();
    EXPECT_EQ(ranking->rankList()->list()->datas().size(), 4u);

    // Closing it forgets the ranking and leaves no dialog behind.
    ranking->close();
    settle();
    EXPECT_EQ(dialogsOf<game::AcitivityAliianceRankPage>(), 0u);
    EXPECT_TRUE(ActivityData::getInstance().activityRank().empty());
}

TEST_F(ActivityWindowAgainstThePeerTest, TheHistoryTabWalksBackAfreshAtEachSelectionAndShowsAWinnersPrize) {
    loginAndSettle();
    auto window = open();
    ASSERT_TRUE(pump([&] { return body(*window)->firstAward() != nullptr; }));
    auto tabs = window->skin()->tabPage();
    auto history = window->skin()->historyPage();
    tabs->setSelectedIndex(1);
    EXPECT_EQ(window->skin()->titleText()->text(), game::TypeTexts::word("activity.historyDetail"));
    ASSERT_TRUE(pump([&] { return ActivityData::getInstance().HaveRequst == -1; }));
    settle();
    // Two runs, the later above the earlier; the third reply only ended the walk.
    EXPECT_EQ(shownRuns(*history), (std::vector<std::string>{"[#2]Ann,[#2][TAG]Bo", "[#1][TAG]Cy"}));
    EXPECT_EQ(framesOf(testpeer::Role::Game, 5218), 3u);
    EXPECT_LT(history->runs()[0]->y(), history->runs()[1]->y());
    EXPECT_EQ(history->runs()[0]->dates()->text(),
              game::TypeTexts::word("activity.activityHistoryItem.des1") +
                  "1970-01-01 08:15:00--1970-01-01 08:16:40");
    // Rank 1 has its medal and highlight, rank 4 neither.
    EXPECT_TRUE(history->runs()[0]->rows()[0]->medal());
    EXPECT_FALSE(history->runs()[0]->rows()[1]->medal());
    EXPECT_FALSE(history->runs()[0]->rows()[1]->highlighted());

    // Leaving the tab and selecting it again mid-walk: only the new walk's runs remain.
    tabs->setSelectedIndex(0);
    EXPECT_EQ(window->skin()->titleText()->text(), game::TypeTexts::word("activity.activityDetail"));
    tabs->setSelectedIndex(1);
    tabs->setSelectedIndex(0);
    tabs->setSelectedIndex(1);
    ASSERT_TRUE(pump([&] { return ActivityData::getInstance().HaveRequst == -1; }));
    settle();
    EXPECT_EQ(shownRuns(*history), (std::vector<std::string>{"[#2]Ann,[#2][TAG]Bo", "[#1][TAG]Cy"}));
    EXPECT_FALSE(history->emptyText());
    // The walk running at the second selection ended first; the new one followed it.
    EXPECT_EQ(framesOf(testpeer::Role::Game, 5218), 9u);

    // A winner's prize: the dialog asks for it and lists its items.
    history->runs()[0]->rows()[0]->onTap();
    auto winner = dialog<game::ActivityHistoryDefailView>();
    ASSERT_TRUE(winner);
    EXPECT_NE(winner->winnerText()->text().find("[#2]Ann"), std::string::npos);
    ASSERT_TRUE(pump([&] { return !winner->itemNames().empty(); }));
    EXPECT_EQ(winner->itemCounts(), (std::vector<std::string>{"x2"}));
    EXPECT_EQ(winner->itemNames()[0]->text(), game::TypeTexts::dbName("gem"));
}

TEST_F(ActivityWindowAgainstThePeerTest, AHistoryOfNoRunShowsTheNoHistoryText) {
    economy->activities.periods.clear();
    loginAndSettle();
    auto window = open();
    ASSERT_TRUE(pump([&] { return body(*window)->firstAward() != nullptr; }));
    window->skin()->tabPage()->setSelectedIndex(1);
    ASSERT_TRUE(pump([&] { return ActivityData::getInstance().HaveRequst == -1; }));
    settle();
    auto history = window->skin()->historyPage();
    EXPECT_TRUE(history->runs().empty());
    ASSERT_TRUE(history->emptyText());
    EXPECT_EQ(history->emptyText()->text(), game::TypeTexts::word("tempWord374"));
}

TEST_F(ActivityWindowAgainstThePeerTest, AFingerGoesFromTheDetailToTheHistoryAWinnersPrizeAndTheRankings) {
    loginAndSettle();
    citypanel::PanelFinger finger(stage.windows, stage.alerts, [this] { settle(); });
    auto window = open();
    ASSERT_TRUE(pump([&] { return body(*window)->firstAward() != nullptr; }));
    ASSERT_TRUE(economy->activities.pushTopThree(SIEGE, {{1, 1, 1, 0, 900, "", "North"}}));
    ASSERT_TRUE(pump([&] { return body(*window)->allianceButton() != nullptr; }));
    finger.settle();

    // The body scrolls to its rank rewards as a drag would, and the button opens every band.
    auto shown = body(*window);
    shown->setVerticalScrollPosition(shown->firstAward()->y());
    finger.settle();
    ASSERT_TRUE(finger.press(game::FirstActivityAwardPage::ALL_BANDS));
    EXPECT_TRUE(dialog<game::ActivityRankPage>());
    engine::JAlert::closeAll();

    // Under the top three, the alliance ranking arrives in three frames and opens its dialog.
    shown->setVerticalScrollPosition(shown->allianceButton()->parent()->y());
    finger.settle();
    ASSERT_TRUE(finger.press(game::ActivityDefailItem::ALLIANCE_RANKING));
    ASSERT_TRUE(pump([&] { return dialog<game::AcitivityAliianceRankPage>() != nullptr; }));
    EXPECT_EQ(dialog<game::AcitivityAliianceRankPage>()->rankList()->list()->datas().size(), 3u);
    engine::JAlert::closeAll();

    // The history tab, then the first winner's prize.
    ASSERT_TRUE(finger.press(game::ActivityDefailSkin::LABELS[1]));
    ASSERT_TRUE(pump([&] { return !window->skin()->historyPage()->runs().empty(); }));
    finger.settle();
    ASSERT_TRUE(finger.press("historyWinner1"));
    auto winner = dialog<game::ActivityHistoryDefailView>();
    ASSERT_TRUE(winner);
    ASSERT_TRUE(pump([&] { return !winner->itemNames().empty(); }));
    EXPECT_EQ(winner->itemCounts(), (std::vector<std::string>{"x2"}));
}

}  // namespace
