/*
 * Steps a four-frame clip through time and checks the frame shown, its texture and the number of
 * completion events. Most tests pass a list of time steps to run(), which advances the fixture's
 * clip and compares its state after each step. The event counter moves once a test has attached a
 * listener. The rest covers durations, seeking, changes of speed, refused arguments, and a
 * listener that disposes the clip while it is advancing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"

namespace {

using rt::MovieClip;
using rt::Texture;
using rt::TexturePtr;

// Four frames at 4 fps: each frame lasts 0.25 s (exact in binary), 1 s in all.
class MovieClipTest : public ::testing::Test {
protected:
    // Each entry is a separate texture object, so comparing pointers tells which frame is showing.
    std::vector<TexturePtr> frames{Texture::solid(8, 8, 0xff0000ff), Texture::solid(8, 8, 0x00ff00ff),
                                   Texture::solid(8, 8, 0x0000ffff), Texture::solid(8, 8, 0xffffffff)};
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>(frames, 4);
    int completes = 0;

    void countCompletes() {
        clip->addEventListener(rt::DisplayEvents::COMPLETE, [this](rt::Event&) { ++completes; });
    }
    // `seconds` is added to the clip's time, while `completes` is the running total expected after
    // the step.
    struct Step {
        double seconds;
        int frame;
        int completes;
    };
    void run(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            clip->advanceTime(steps[i].seconds);
            EXPECT_EQ(clip->currentFrame(), steps[i].frame);
            // `frames` must match the clip's own list index for index. A test that adds a frame to
            // the clip has to add it here as well before calling run().
            EXPECT_EQ(clip->texture(), frames[static_cast<size_t>(steps[i].frame)]);
            EXPECT_EQ(completes, steps[i].completes);
        }
    }
};

// The times reached are 0.125, 0.25, 0.375, 0.875 and 1.0. At 0.25 frame 0 is still showing, and
// at 1.0 the clip completes on frame 3. The last step changes nothing.
TEST_F(MovieClipTest, NonLoopingClipCompletesOnceAtItsEnd) {
    clip->setLoop(false);
    countCompletes();
    // A frame is left only once the time is past its end.
    run({{0.125, 0, 0}, {0.125, 0, 0}, {0.125, 1, 0}, {0.5, 3, 0}, {0.125, 3, 1}, {0.5, 3, 1}});
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, LoopingClipCompletesAtEveryLoopEndWhileListenedTo) {
    countCompletes();
    // The second step reaches 1.25, which wraps to 0.25, the very end of frame 0. The 3.0 step
    // passes three loop ends and lands on 0.25 again, so the total rises from 2 to 5.
    run({{0.625, 2, 0}, {0.625, 0, 1}, {1.0, 0, 2}, {3.0, 0, 5}});
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FALSE(clip->isComplete());
}

TEST_F(MovieClipTest, LoopingClipWithoutListenerWraps) {
    run({{1.25, 0, 0}, {0.5, 2, 0}, {10.0, 2, 0}});
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.75);
}

TEST_F(MovieClipTest, FramesWithTheirOwnDuration) {
    frames.push_back(Texture::solid(8, 8, 0x000000ff));
    clip->addFrame(frames.back(), 1.0);
    EXPECT_EQ(clip->numFrames(), 5);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 2.0);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(4), 1.0);
    clip->setLoop(false);
    // Frame 4 runs from 1.0 to 2.0, so both 1.5 and 1.9 fall inside it.
    run({{1.5, 4, 0}, {0.4, 4, 0}});
    // A negative duration means the clip's default.
    clip->setFrameDuration(4, -1);
    // Four frames of 0.25 and the default 0.25 for the fifth.
    EXPECT_DOUBLE_EQ(clip->totalTime(), 1.25);
}

TEST_F(MovieClipTest, PlayPauseStopAndSeeking) {
    clip->pause();
    run({{0.5, 0, 0}});
    clip->play();
    run({{0.5, 1, 0}});
    // Unlike pause(), stopping also goes back to the first frame.
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
    run({{0.5, 0, 0}});

    clip->play();
    clip->setCurrentFrame(2);
    // Seeking sets the time to the start of the frame, 2 * 0.25. Played time of exactly 0.5 shows
    // frame 1, so a seek cannot be derived from the time alone.
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.5);
    EXPECT_EQ(clip->texture(), frames[2]);
    run({{0.125, 2, 0}, {0.25, 3, 0}});
}

TEST_F(MovieClipTest, ChangingFpsKeepsThePosition) {
    clip->advanceTime(0.625);  // halfway into frame 2
    clip->setFps(8);
    EXPECT_DOUBLE_EQ(clip->fps(), 8);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 0.5);
    // Frames now last 0.125, so the time is halved too and stays midway through frame 2, which
    // runs from 0.25 to 0.375.
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.3125);
    run({{0.0625, 2, 0}, {0.0625, 3, 0}});
}

TEST_F(MovieClipTest, RefusesMisuseWithItsMessages) {
    // Returns the exception's text, or "no error" when nothing is thrown, so a missing refusal
    // fails with a readable mismatch.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { MovieClip c({}, 12); }), "Empty texture array");
    EXPECT_EQ(message([&] { MovieClip c(frames, 0); }), "Invalid fps: 0");
    EXPECT_EQ(message([&] { clip->setFps(-2); }), "Invalid fps: -2");
    EXPECT_EQ(message([&] { clip->setCurrentFrame(4); }), "Invalid frame id");
    EXPECT_EQ(message([&] { clip->addFrameAt(6, frames[0]); }), "Invalid frame id");
    EXPECT_EQ(message([&] { clip->getFrameTexture(-1); }), "Invalid frame id");
    MovieClip single({frames[0]}, 12);
    EXPECT_EQ(message([&] { single.removeFrameAt(0); }), "Movie clip must not be empty");
    // The refused removal must leave the one frame in place.
    EXPECT_EQ(single.numFrames(), 1);
}

TEST_F(MovieClipTest, RemovingFramesKeepsTheCurrentFrameInside) {
    clip->setCurrentFrame(3);
    clip->removeFrameAt(3);
    // The current index 3 no longer exists, so it moves back to the new last frame.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 0.75);
}

TEST_F(MovieClipTest, AHugeStepIsBoundedAndStillEndsInTheRightPlace) {
    countCompletes();
    // The step spans a thousand million loops, far too many to announce singly. The half second
    // left over is exact in a double and ends on frame 1.
    clip->advanceTime(1e9 + 0.5);
    EXPECT_LE(completes, MovieClip::MAX_LOOPS_PER_ADVANCE);
    EXPECT_GE(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, ListenerMayStopOrDisposeTheClipAtItsEnd) {
    clip->addEventListener(rt::DisplayEvents::COMPLETE, [this](rt::Event&) {
        ++completes;
        clip->dispose();
    });
    clip->advanceTime(3.0);
    // The step covers three loop ends, but the listener disposes the clip at the first, and
    // advanceTime() must stop there instead of carrying on with no frames.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(clip->removalRequested());
    EXPECT_EQ(clip->numFrames(), 0);
    clip->advanceTime(1.0);  // a juggler that still holds it does no harm
    clip->dispose();
    EXPECT_EQ(completes, 1);
}

}  // namespace
