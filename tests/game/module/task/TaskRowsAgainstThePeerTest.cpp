// The timed task rows and the claim against the local test peer: a daily
// task started from its row runs as the server's task job, its bar counts
// while the other ready daily row waits, its end makes it claimable, and
// one claim (a second press within half a second sends nothing) takes the
// award, with the "task" buttons spinning until the reply.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/loading/Resource.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/MyStaticData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/view/TaskButton.h"
#include "game/module/task/view/mainTaskView/taskItem2.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "game/sound/SoundManager.h"
#include "game/utils/CoolDownUtil.h"
#include "runtime/app/Clock.h"
#include "support/UiPackSupport.h"

namespace {

using game::CustomTaskDate;

constexpr uint32_t PATROL = 2001, HUNT = 2002;

class TaskRowsAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::resource = std::make_shared<engine::Resource>();
        auto rows = std::make_shared<game::MyStaticData>();
        for (uint32_t id : {PATROL, HUNT}) {
            game::taskVo row;
            row.id = int32_t(id);
            row.type = 2;
            row.catalog = "task";
            row.icon = 1;
            row.awardexp = 50;
            row.awardfood = 100;
            rows->task.add(id, row);
        }
        engine::Pools::staticData = rows;
        economy->runJobs(*buildings);
        economy->tasks.tasks = {{1, PATROL, 1, 600}, {2, HUNT, 1, 900}};
        game::CoolDownUtil::getIntance().resetForTests();
        game::CoolDownLogic::getInstance().initialize();
        engine::ButtonCoolDownManager::resetForTests();
    }
    void TearDown() override {
        for (auto& row : rows)
            if (row) row->dispose();
        CityEconomyLoopback::TearDown();
    }
    // The two rows, filled as their page fills them on every task change.
    void fill() {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i]) rows[i] = engine::JOpenListItem::create<game::taskItem2>();
            rows[i]->setIndex(int(i));
            rows[i]->setData(std::to_string(i + 1));
        }
    }
    static void press(game::taskItem2& row) {
        row.button()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    }
    static std::shared_ptr<const game::TaskVo> task(uint64_t id) {
        return CustomTaskDate::Stance().getOneVo(std::to_string(id));
    }
    bool logged(const std::string& piece) const {
        const auto& lines = log->lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(piece) != std::string::npos; });
    }

    std::array<std::shared_ptr<game::taskItem2>, 2> rows;
};

TEST_F(TaskRowsAgainstThePeerTest, ADailyTaskGoesFromStartThroughItsJobToItsClaim) {
    loginAndSettle();
    fill();
    EXPECT_EQ(rows[0]->button()->text(), game::TypeTexts::word("task.start"));
    press(*rows[0]);
    ASSERT_TRUE(pump([] {
        return task(1) && task(1)->nStatus == 2 &&
               game::TimeQueueData::getInstance().getQueueDataByTargetId(game::UInt64(1, 0),
                                                                         game::TimeQueueType::TASK);
    }));
    settle();
    fill();
    EXPECT_EQ(rows[0]->button()->text(), game::TypeTexts::word("task.speed"));
    EXPECT_TRUE(rows[0]->bar()->visible());
    EXPECT_TRUE(rows[0]->bar()->running());
    EXPECT_EQ(rows[0]->bar()->totalTime(), 600u);
    EXPECT_FALSE(rows[1]->button()->enabled()) << "the other ready daily task waits while one runs";

    // The job's end on the server completes the task.
    peer->options().serverTimeMs += 600 * 1000;
    buildings->finishDue();
    ASSERT_TRUE(pump([] { return task(1) && task(1)->nStatus == 3; }));
    settle();
    fill();
    EXPECT_EQ(rows[0]->button()->text(), game::TypeTexts::word("task.getaward"));
    EXPECT_EQ(rows[0]->button()->skinName(), "s9_btn_Purple");
    EXPECT_TRUE(rows[1]->button()->enabled());

    // One claim: the task buttons spin until the reply; a second press within 500 ms sends nothing.
    game::HintView::saveItems().clear();
    log->clear();
    press(*rows[0]);
    EXPECT_TRUE(rows[0]->button()->cooling());
    EXPECT_TRUE(rows[1]->button()->cooling());
    rt::Clock::advanceMs(200);
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown("task");
    press(*rows[0]);
    ASSERT_TRUE(pump([] { return !task(1); }));
    settle();
    EXPECT_FALSE(rows[1]->button()->cooling()) << "the reply ends the spin";
    EXPECT_FALSE(logged("(protocol:5012,result:1)")) << "the second press sent no claim";
    EXPECT_TRUE(logged(game::SoundManager::pathOf("2005"))) << "the claim's sound";
    ASSERT_FALSE(game::HintView::saveItems().empty()) << "the award toast";
    EXPECT_EQ(game::HintView::saveItems().back().icons.size(), 2u);
    EXPECT_TRUE(economy->tasks.tasks.size() == 1);
}

}  // namespace
