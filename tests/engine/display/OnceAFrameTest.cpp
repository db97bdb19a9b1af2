/*
 * Counts the runs of a OnceAFrame refresh while the test advances the juggler by hand. The fixture
 * puts its own juggler into StageConstants, so a frame passes only on advanceTime(), and resets
 * StageConstants afterwards.
 */
#include "engine/display/OnceAFrame.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/configs/StageConstants.h"
#include "runtime/anim/Juggler.h"

namespace {

constexpr double FRAME = 1.0 / 60;

class OnceAFrameTest : public ::testing::Test {
protected:
    void SetUp() override { engine::StageConstants::juggler = frames; }
    void TearDown() override { engine::StageConstants::resetForTests(); }

    std::shared_ptr<rt::Juggler> frames = std::make_shared<rt::Juggler>();
    int runs = 0;
};

TEST_F(OnceAFrameTest, TheFirstAskOfAFrameRunsAtOnceAndTheRestMakeOneRunInTheNext) {
    engine::OnceAFrame refresh([this] { ++runs; });
    refresh.ask();
    EXPECT_EQ(runs, 1) << "an idle view answers at once";
    for (int i = 0; i < 1000; ++i) refresh.ask();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(refresh.waiting());
    frames->advanceTime(FRAME);
    EXPECT_EQ(runs, 2) << "the burst is drawn once, in the next frame";
    refresh.ask();
    EXPECT_EQ(runs, 2) << "that frame has had its run";
    frames->advanceTime(FRAME);
    EXPECT_EQ(runs, 3);
    // Frames without a run make the refresh idle again, so the ask after them runs at once.
    frames->advanceTime(FRAME);
    frames->advanceTime(FRAME);
    EXPECT_EQ(runs, 3) << "nothing asked, nothing run";
    refresh.ask();
    EXPECT_EQ(runs, 4);
}

TEST_F(OnceAFrameTest, AnAskForTheNextFrameWaitsEvenWhenIdle) {
    engine::OnceAFrame refresh([this] { ++runs; });
    for (int i = 0; i < 100; ++i) refresh.askNextFrame();
    EXPECT_EQ(runs, 0);
    frames->advanceTime(FRAME);
    EXPECT_EQ(runs, 1);
    refresh.ask();
    EXPECT_EQ(runs, 1) << "the frame has had its run";
    frames->advanceTime(FRAME);
    EXPECT_EQ(runs, 2);
}

TEST_F(OnceAFrameTest, ACancelledOrDestroyedRefreshRunsNoMore) {
    {
        engine::OnceAFrame refresh([this] { ++runs; });
        refresh.ask();
        refresh.ask();
        // Drops the run the second ask left waiting; the first had already run, hence 1.
        refresh.cancel();
        frames->advanceTime(FRAME);
        EXPECT_EQ(runs, 1);
        // Runs at once, as the cancelled frame had no run; the second ask is still waiting when
        // the block ends and destroys the refresh.
        refresh.ask();
        refresh.ask();
    }
    frames->advanceTime(FRAME);
    EXPECT_EQ(runs, 2);
}

TEST_F(OnceAFrameTest, WithoutAFrameClockEveryAskRunsAtOnce) {
    // Takes away the juggler that SetUp() put in, so there is no next frame to wait for.
    engine::StageConstants::resetForTests();
    engine::OnceAFrame refresh([this] { ++runs; });
    refresh.ask();
    refresh.ask();
    EXPECT_EQ(runs, 2);
}

}  // namespace
