/*
 * Tests the row made of a cancel button, a time bar and a speed-up button that ButtonProgress
 * builds inside a container owned by someone else. The server clock is pinned at second 1000, so
 * how much of a job has already run depends only on the job's own times. A row has to be built
 * with initUI before show accepts a job; from then on the frame juggler drives the bar, and the
 * end of the job reaches the callback given at construction. The tests also cover hiding, disposal
 * from within a handler, and owners that vanish early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TimeBarPack.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JProgressBar.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/vo/TimeQueueVo.h"
#include "runtime/display/Sprite.h"

using game::ButtonProgress;
using game::ProgressTime;

namespace {

class ButtonProgressTest : public timebartest::TimeBarFixture {
protected:
    void SetUp() override {
        TimeBarFixture::SetUp();
        game::HeartBeat::resetForTests();
        // Given in milliseconds, whereas the job times below are in seconds.
        game::HeartBeat::getInstance().setSeverTime(int64_t{1000} * 1000);  // the server is at second 1000
        container = std::make_shared<rt::Sprite>();
        // Makes the container start with one child, so a built row brings it to four and a
        // disposed row must bring it back to one.
        container->addChild(std::make_shared<rt::Sprite>());  // something of the owner's
    }
    void TearDown() override {
        game::HeartBeat::resetForTests();
        TimeBarFixture::TearDown();
    }
    static std::shared_ptr<game::TimeQueueVo> job(uint32_t start, int32_t end, int32_t speedUp = 0) {
        auto vo = std::make_shared<game::TimeQueueVo>();
        vo->startTime = start;
        vo->endTime = end;
        vo->speedUpTime = speedUp;
        return vo;
    }
    // The callback writes into the fixture's list, so a test that shows several jobs has to clear
    // that list between them.
    std::unique_ptr<ButtonProgress> row(uint32_t width = 400) {
        return std::make_unique<ButtonProgress>(container, width, 0,
                                                [this](rt::Event&) { overs.push_back("OVER"); });
    }

    std::shared_ptr<rt::Sprite> container;
    std::vector<std::string> overs;
};

TEST_F(ButtonProgressTest, TheRowIsLaidOutFromThePlaceGivenBeforeItWasBuilt) {
    auto r = row(400);
    r->setX(10);
    r->setY(20);
    EXPECT_EQ(r->width(), 400u) << "the given width until built";
    EXPECT_EQ(r->height(), 0u);
    EXPECT_EQ(r->timeProgress(), nullptr);
    EXPECT_EQ(container->numChildren(), 1);

    r->initUI();
    r->initUI();  // once only
    ASSERT_NE(r->timeProgress(), nullptr);
    EXPECT_EQ(container->numChildren(), 4);
    EXPECT_DOUBLE_EQ(r->cannelBtn()->width(), 70) << "icon and twice the padding";
    // The bar takes what the two buttons leave: 400 - 2 * 70 = 260. It therefore starts at 10 + 70
    // = 80, and the speed-up button at 80 + 260 = 340.
    EXPECT_DOUBLE_EQ(r->timeProgress()->progressBar()->width(), 260);
    EXPECT_DOUBLE_EQ(r->cannelBtn()->x(), 10);
    EXPECT_DOUBLE_EQ(r->cannelBtn()->y(), 20);
    EXPECT_DOUBLE_EQ(r->timeProgress()->x(), 80);
    EXPECT_DOUBLE_EQ(r->timeProgress()->y(), 20 + 23) << "centred on the buttons";
    EXPECT_DOUBLE_EQ(r->addBtn()->x(), 340);
    EXPECT_DOUBLE_EQ(r->addBtn()->y(), 20);
    EXPECT_EQ(r->width(), 400u);
    EXPECT_EQ(r->height(), 70u);

    // Moving a row that is already built shifts its parts at once: 0 + 70 + 260 = 330.
    r->setX(0);
    EXPECT_DOUBLE_EQ(r->addBtn()->x(), 330);

    auto padded = row(400);
    // A padding of 5 gives buttons of 30 + 2 * 5 = 40, which leaves 400 - 2 * 40 = 320 for the
    // bar.
    padded->initUI(5);
    EXPECT_DOUBLE_EQ(padded->addBtn()->width(), 40);
    EXPECT_DOUBLE_EQ(padded->timeProgress()->progressBar()->width(), 320);
}

TEST_F(ButtonProgressTest, ShowingAJobCountsSpeedUpsAsTimeRun) {
    struct Case {
        const char* name;
        std::shared_ptr<game::TimeQueueVo> vo;
        std::string afterFirstFrame;
        bool over;
    };
    // The expected text is the time left after one frame of 0.5 s, cut to whole seconds. The first
    // job has 1500 - 1000 = 500 s left, then 499.5, shown as 499 s or 8:19. A speed-up of 50 s
    // leaves 449.5, shown as 7:29.
    const std::vector<Case> cases = {
        {"running job", job(900, 1500), "00:08:19", false},  // 600 s, 100 run
        {"speed-ups count as run", job(900, 1500, 50), "00:07:29", false},
        {"past its end when shown", job(100, 200), "00:00:00", true},
        {"end not after start", job(900, 900), "00:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overs.clear();
        auto r = row();
        r->initUI();
        r->show(c.vo);
        EXPECT_EQ(r->timeVo(), c.vo);
        // Even a job that is already past its end runs when shown; the end is reported by the
        // first frame, not from inside show.
        EXPECT_TRUE(r->timeProgress()->running());
        frames(1, 0.5);
        EXPECT_EQ(r->timeProgress()->textField()->text(), c.afterFirstFrame);
        EXPECT_EQ(overs.size(), c.over ? 1u : 0u);
        if (c.over) {
            EXPECT_DOUBLE_EQ(r->timeProgress()->progressBar()->value(), 1);
        }
        r->dispose();
    }
}

TEST_F(ButtonProgressTest, HideAndShowReuseTheParts) {
    auto r = row();
    r->initUI();
    auto bar = r->timeProgress();
    // This sprite now lies above the row's parts, so the order checked below holds only if show
    // brings the parts to the top again.
    container->addChild(std::make_shared<rt::Sprite>());  // the owner added something since
    r->hide();
    EXPECT_FALSE(bar->running());
    EXPECT_FALSE(juggler->contains(bar));
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(r->cannelBtn()), rt::DisplayObjectPtr(bar), rt::DisplayObjectPtr(r->addBtn())})
        EXPECT_FALSE(part->visible());

    r->show(job(900, 1500));
    EXPECT_EQ(r->timeProgress(), bar) << "the same parts";
    // Five children by now: the owner's two sprites and the three parts, which must fill the last
    // three places.
    int n = container->numChildren();
    EXPECT_EQ(container->getChildAt(n - 3), r->cannelBtn()) << "on top again, in order";
    EXPECT_EQ(container->getChildAt(n - 2), bar);
    EXPECT_EQ(container->getChildAt(n - 1), r->addBtn());
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(juggler->contains(bar));
}

TEST_F(ButtonProgressTest, ButtonsCallTheOwnersHandlers) {
    std::vector<std::string> calls;
    auto r = row();
    r->initUI();
    // A trigger without a handler must simply be ignored; the list of calls compared below has no
    // entry for it.
    r->cannelBtn()->dispatchEventWith(rt::PackButton::TRIGGERED, true);  // no handler yet
    r->cannelHandler = [&] { calls.push_back("cancel"); };
    r->addHandler = [&] {
        calls.push_back("speed up");
        r->dispose();  // the owner may end the row from its handler
    };
    r->cannelBtn()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // Keeps the button alive past dispose, so that it can be triggered once more after the row has
    // let go of its parts.
    auto add = r->addBtn();
    add->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "speed up"}));
    EXPECT_EQ(container->numChildren(), 1) << "the parts left the container";
    EXPECT_EQ(r->timeProgress(), nullptr);
    add->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonProgressTest, MisuseIsRefusedAndAnEndedOwnerLeavesNothingBehind) {
    auto r = row();
    EXPECT_THROW(r->show(job(900, 1500)), std::logic_error) << "initUI first";
    r->initUI();
    EXPECT_THROW(r->show(nullptr), std::invalid_argument);

    r->show(job(900, 1500));
    auto cancel = r->cannelBtn();
    r.reset();  // dropped without dispose: the buttons stay with the container
    // There is nothing to compare here: the test passes if the trigger neither crashes nor touches
    // the destroyed row.
    cancel->dispatchEventWith(rt::PackButton::TRIGGERED, true);  // reaches no freed row

    // The sprite is a temporary that nobody else holds. The row does not keep its container alive,
    // so it is gone by the time initUI runs.
    auto orphan = std::make_unique<ButtonProgress>(std::make_shared<rt::Sprite>(), 400);
    EXPECT_THROW(orphan->initUI(), std::logic_error) << "its container is gone";
}

}  // namespace
