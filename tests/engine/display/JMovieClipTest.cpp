/*
 * Drives JMovieClip by hand through advanceTime and compares its frame, time, texture and
 * callbacks with values worked out from quarter-second frames. Many tests share a fixture clip
 * whose three scenes lie end to end on one time line: "a" ends at 0.5 s, "b" at 1.25 s and "c" at
 * 1.75 s. Playing a scene sets a range of frames, and later advances wrap or halt at the end of
 * that range, not at the end of the clip. A second fixture puts a recording device into the shared
 * audio system, so that started sounds can be read back as file names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/JMovieClip.h"
#include "runtime/anim/Juggler.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"

using engine::JMovieClip;

namespace {

// Frames of a quarter second (4 fps) keep every sum of times exact.
constexpr double FPS = 4;
// Must stay 1 / FPS: the tests use it as the duration of a frame that was given none of its own.
constexpr double FRAME = 0.25;

// The widths run 8, 9, 10 and so on, so no two textures of one call are alike and a test can tell
// which frame is shown.
std::vector<rt::TexturePtr> textures(int count) {
    std::vector<rt::TexturePtr> out;
    for (int i = 0; i < count; ++i) out.push_back(rt::Texture::solid(8 + i, 8, 0xff0000ff));
    return out;
}

// Passes for E or a type derived from it, and only with exactly this message. An exception of
// another type is not caught here and fails the whole test, while a missing one is a non-fatal
// failure, so the checks after it still run.
template <typename E>
void expectThrows(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Scenes "a" (frames 0-1), "b" (2-4) and "c" (5-6); t[i] is frame i's texture.
class JMovieClipScenes : public ::testing::Test {
protected:
    // Eight textures for seven frames: t[7] belongs to no scene and serves the tests as the
    // texture of an added or replaced frame.
    JMovieClipScenes() : t(textures(8)), clip(std::make_shared<JMovieClip>(slice(0, 2), FPS, "a")) {
        clip->addSceen("b", slice(2, 5));
        clip->addSceen("c", slice(5, 7));
    }
    // Half-open like the iterators: slice(2, 5) gives t[2], t[3] and t[4].
    std::vector<rt::TexturePtr> slice(int from, int to) const { return {t.begin() + from, t.begin() + to}; }
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < clip->numFrames(); ++i) names.push_back(clip->getSceenName(i));
        return names;
    }

    // Must be declared before clip. Members are initialised in this order, and the clip's
    // initialiser already reads t through slice().
    std::vector<rt::TexturePtr> t;
    std::shared_ptr<JMovieClip> clip;
};

// With seven frames the valid indexes are 0 to 6, so 7 is the first one refused. The insertion is
// tried with 8, because 7 is the place just after the last frame. The closing counts and the fps
// show that a refused call changed nothing before it threw.
TEST_F(JMovieClipScenes, MisuseIsRefusedAndLeavesTheClipAsItWas) {
    auto one = std::make_shared<JMovieClip>(slice(0, 1));
    expectThrows<std::invalid_argument>([&] { JMovieClip({}); }, "Empty texture array");
    expectThrows<std::invalid_argument>([&] { JMovieClip(slice(0, 1), 0); }, "Invalid fps: 0");
    expectThrows<std::invalid_argument>([&] { JMovieClip(slice(0, 1), -2.5); }, "Invalid fps: -2.5");
    expectThrows<std::invalid_argument>([&] { clip->setFps(0); }, "Invalid fps: 0");
    expectThrows<std::invalid_argument>([&] { clip->getFrameTexture(7); }, "Invalid frame id");
    expectThrows<std::invalid_argument>([&] { clip->getSceenName(-1); }, "Invalid frame id");
    expectThrows<std::invalid_argument>([&] { clip->addFrameAt(8, t[7]); }, "Invalid frame id");
    expectThrows<std::invalid_argument>([&] { clip->removeFrameAt(7); }, "Invalid frame id");
    expectThrows<std::invalid_argument>([&] { clip->setCurrentFrame(7); }, "Invalid frame id");
    expectThrows<std::invalid_argument>([&] { clip->addSceen(std::nullopt, slice(0, 1)); },
                                        "Invalid sceenName");
    expectThrows<std::invalid_argument>([&] { clip->playSceen(std::nullopt); }, "Invalid sceen name");
    expectThrows<std::logic_error>([&] { one->removeFrameAt(0); }, "Movie clip must not be empty");
    // Removal by scene keeps the same rule as removal by index: it must not take the last frame.
    expectThrows<std::logic_error>([&] { one->removeSceen(""); }, "Movie clip must not be empty");
    EXPECT_EQ(one->numFrames(), 1);
    EXPECT_EQ(clip->numFrames(), 7);
    EXPECT_DOUBLE_EQ(clip->fps(), FPS);
}

// Made with neither fps nor loop given, so it also pins the default: a new clip plays and loops.
// With one frame every wrap lands on frame 0 again, and a looping clip does not count as complete
// however many ends it passes.
TEST(JMovieClipTest, ASingleFrameLoopsForEver) {
    JMovieClip clip(textures(1));
    for (int i = 0; i < 10; ++i) clip.advanceTime(0.3);
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_FALSE(clip.isComplete());
    EXPECT_TRUE(clip.loop());
}

// The range runs from the first frame of the start scene to the last frame of the end scene: "a"
// to "c" gives 0 to 6. For "c" to "a", the last frame of "a" is 1, which lies before 5, so the end
// falls back to 6.
TEST_F(JMovieClipScenes, PlaySceenPlaysFromTheFirstFrameOfOneSceneToTheLastOfAnother) {
    struct Case {
        std::string start, end;
        int startIndex, endIndex;
    };
    const Case cases[] = {
        {"b", "", 2, 4},     {"a", "c", 0, 6},
        {"c", "a", 5, 6},     // the end scene lies before the start: to the last frame
        {"b", "none", 2, 6},  // no frame bears the end scene: to the last frame
        {"b", "b", 2, 4},
    };
    for (const auto& c : cases) {
        // Going back to frame 0 matters: playSceen leaves a clip where it is when it already
        // stands inside or past the new range. Without it the second case would still stand on
        // frame 2 from the first one.
        clip->setCurrentFrame(0);
        clip->playSceen(c.start, c.end);
        EXPECT_EQ(clip->startIndex(), c.startIndex) << c.start << ".." << c.end;
        EXPECT_EQ(clip->endIndex(), c.endIndex) << c.start << ".." << c.end;
        EXPECT_EQ(clip->currentFrame(), c.startIndex);
        EXPECT_EQ(clip->texture(), t[static_cast<size_t>(c.startIndex)]);
        EXPECT_EQ(clip->currentSceenName(), c.start);
    }
    // A start scene of frame 0 alone gives the end index 0, which means "the whole clip".
    JMovieClip lone(slice(0, 1), FPS, "x");
    lone.addSceen("y", slice(1, 3));
    lone.playSceen("x");
    EXPECT_EQ(lone.endIndex(), 2);
}

// "b" starts at 0.5 s, so 0.3 s leads to 0.8 s, inside frame 3 (0.75 to 1.0). The unknown name
// must be noticed before anything is stored: the long advance then still ends scene "b" and calls
// the first callback, not the second.
TEST_F(JMovieClipScenes, AnUnknownSceneChangesNeitherFrameRangeNorCallback) {
    int first = 0, second = 0;
    clip->setLoop(false);
    clip->playSceen("b", "", [&] { ++first; });
    clip->advanceTime(0.3);
    clip->playSceen("none", "", [&] { ++second; });
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->startIndex(), 2);
    EXPECT_EQ(clip->endIndex(), 4);
    clip->advanceTime(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// One pass of "b" takes 0.75 s, so the remainder of 0.3 s ends at 0.5 + 0.3 = 0.8 s. The callback
// is dropped once it has been called, so neither the other ends within this advance nor the one in
// the next advance call it again.
TEST_F(JMovieClipScenes, WithoutListenerALoopWrapsAsOftenAsNeededAndCallsBackOnce) {
    int calls = 0;
    clip->playSceen("b", "", [&] { ++calls; });
    clip->advanceTime(3 * 0.75 + 0.3);  // three passes of "b" and 0.3 s into the fourth
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_NEAR(clip->currentTime(), 0.8, 1e-9);
    EXPECT_EQ(clip->texture(), t[3]);
    clip->advanceTime(0.75);
    EXPECT_EQ(calls, 1);
}

// A listener makes each end of the range visible: the advance is split there, the event is sent
// and the rest of the time is played on. Here 1.875 s are two passes and 0.375 s, which ends at
// 0.5 + 0.375 = 0.875 s. These are exact binary fractions, so no tolerance is needed.
TEST_F(JMovieClipScenes, WithAListenerALoopHaltsAtEachEndAndGoesOnWithTheRest) {
    int completes = 0;
    auto listener = clip->addEventListener("complete", [&](rt::Event&) { ++completes; });
    clip->playSceen("b");
    clip->advanceTime(2.5 * 0.75);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.875);

    // An advance of days stays bounded: the passes beyond the cap are skipped.
    completes = 0;
    // 1e7 s would be more than 13 million passes of 0.75 s, each with its own event. The cap
    // bounds the events, and the frame need only lie within "b", since the test leaves open where
    // the skipped time ends.
    clip->advanceTime(1e7);
    EXPECT_EQ(completes, JMovieClip::MAX_PASSES_PER_ADVANCE);
    EXPECT_GE(clip->currentFrame(), 2);
    EXPECT_LE(clip->currentFrame(), 4);
}

// The time stops at 1.25 s, the end of the range. That is also where frame 5 begins, yet the clip
// goes on showing frame 4.
TEST_F(JMovieClipScenes, ANonLoopingClipHaltsOnItsEndFrameAndCanReplayIt) {
    int first = 0, again = 0;
    clip->setLoop(false);
    clip->playSceen("b", "", [&] { ++first; });
    clip->advanceTime(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_DOUBLE_EQ(clip->currentTime(), 1.25);
    EXPECT_TRUE(clip->isPlaying());  // before the end of the whole clip
    EXPECT_FALSE(clip->isComplete());

    // The scene again: only its end frame plays once more before the callback.
    clip->playSceen("b", "", [&] { ++again; });
    // The replay sets the time back from 1.25 s to the start of the current frame, 1.0 s. The new
    // callback is therefore due after 0.25 s: not at 1.2 s, but at 1.3 s.
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_DOUBLE_EQ(clip->currentTime(), 1.0);
    clip->advanceTime(0.2);
    EXPECT_EQ(again, 0);
    clip->advanceTime(0.1);
    EXPECT_EQ(again, 1);

    // The end of "c" is the end of the clip at 1.75 s, so this time the halt also makes the clip
    // complete and no longer playing.
    clip->playSceen("c");
    clip->advanceTime(5);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
}

// The frame is kept but not the time within it: the clip stood at 0.8 s and goes back to 0.75 s,
// the start of frame 3.
TEST_F(JMovieClipScenes, PlayingTheSceneThatPlaysContinuesFromTheCurrentFrame) {
    clip->playSceen("b");
    clip->advanceTime(0.3);
    clip->playSceen("b");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.75);
}

// The clip stands on frame 6, past the end of "a", when "a" is asked for. playSceen does not move
// it back. A looping clip wraps to frame 0 with the next advance, and one that does not loop
// counts as being at its end and stays on frame 6.
TEST_F(JMovieClipScenes, SwitchingBackToAnEarlierScene) {
    for (bool loop : {true, false}) {
        clip->setCurrentFrame(0);
        clip->setLoop(loop);
        clip->playSceen("c");
        clip->advanceTime(0.3);
        ASSERT_EQ(clip->currentFrame(), 6);
        clip->playSceen("a");
        clip->advanceTime(0.1);
        EXPECT_EQ(clip->currentFrame(), loop ? 0 : 6) << loop;
        EXPECT_EQ(clip->texture(), loop ? t[0] : t[6]) << loop;
    }
}

// Durations and current time scale by old fps / new fps, here 4 / 8. The time before the change is
// 1.25 + 0.35 = 1.6 s, so it becomes 0.8 s, still two fifths into frame 3. If the time stayed at
// 1.6 s it would lie beyond the shortened clip. Another 0.1 s gives 0.9 s, past 0.875 s and so in
// frame 4.
TEST_F(JMovieClipScenes, AnFpsChangeKeepsTheRelativePosition) {
    clip->setFrameDuration(0, 1.0);  // a frame of its own duration keeps its proportion
    clip->playSceen("b");
    clip->advanceTime(0.35);  // 0.1 s into frame 3, which runs from 1.5 to 1.75
    ASSERT_EQ(clip->currentFrame(), 3);
    clip->setFps(8);
    EXPECT_DOUBLE_EQ(clip->fps(), 8);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(0), 0.5);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(3), FRAME / 2);
    EXPECT_NEAR(clip->currentTime(), 0.8, 1e-9);  // frame 3 now runs from 0.75 to 0.875
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 4);
}

// An unknown name removes nothing. After "b" is gone the start times of the later frames must
// close up too: "c" now begins at 0.5 s instead of 1.25 s, and the clip lasts 1 s.
TEST_F(JMovieClipScenes, RemoveSceenTakesExactlyThatScene) {
    clip->removeSceen("none");
    EXPECT_EQ(clip->numFrames(), 7);
    clip->removeSceen("b");
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"a", "a", "c", "c"}));
    EXPECT_EQ(clip->getFrameTexture(2), t[5]);
    clip->playSceen("c");
    EXPECT_DOUBLE_EQ(clip->currentTime(), 2 * FRAME);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 4 * FRAME);
}

TEST_F(JMovieClipScenes, ScenesGetDefaultsForWhatIsNotGiven) {
    clip->addFrame(t[7]);
    EXPECT_EQ(clip->getSceenName(7), "");
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(7), FRAME);
    // Called without a name it finds the frame that was added without one.
    clip->playSceen();
    EXPECT_EQ(clip->startIndex(), 7);

    // Sounds and durations are cut to the textures or lengthened with none and 0 s.
    auto sound = std::make_shared<rt::Sound>();
    // Three textures decide the number of frames, 8 to 10, so the fourth sound is dropped. The
    // duration list has one entry, which leaves frames 9 and 10 with 0 s.
    clip->addSceen("d", slice(0, 3), std::vector<JMovieClip::SoundPtr>{sound, nullptr, sound, sound},
                   std::vector<double>{0.5});
    ASSERT_EQ(clip->numFrames(), 11);
    EXPECT_EQ(clip->getFrameSound(8), sound);
    EXPECT_EQ(clip->getFrameSound(10), sound);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(8), 0.5);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(9), 0);
    // No duration list at all is another case than a short one: the frames get the duration of the
    // fps, not 0 s.
    clip->addSceen("e", slice(0, 2), std::vector<JMovieClip::SoundPtr>{sound});
    EXPECT_EQ(clip->getFrameSound(12), nullptr);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(12), FRAME);
}

TEST_F(JMovieClipScenes, FrameEditsKeepTheFrameShown) {
    clip->playSceen("b");
    clip->advanceTime(0.3);
    ASSERT_EQ(clip->currentFrame(), 3);
    // The duration -1 asks for the default of 0.25 s. Inserting before the current frame moves
    // everything that points into the clip: the frame from 3 to 4, the range from 2-4 to 3-5 and
    // the time from 0.8 to 1.05 s. Otherwise the picture would jump.
    clip->addFrameAt(0, t[7], nullptr, -1, "z");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->startIndex(), 3);
    EXPECT_EQ(clip->endIndex(), 5);
    EXPECT_NEAR(clip->currentTime(), 1.05, 1e-9);
    // This removes the frame being shown. The index stays 4, the frame behind it moves into that
    // place, and its texture, t[4], has to be shown at once.
    clip->removeFrameAt(4);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->texture(), t[4]);
    // A frame texture replaced shows when the clip next changes to it.
    clip->setFrameTexture(4, t[7]);
    EXPECT_EQ(clip->texture(), t[4]);
    clip->setCurrentFrame(4);
    EXPECT_EQ(clip->texture(), t[7]);
}

// Mended: landing exactly on the end of a range reaches it, and a callback
// that chains the next scene keeps the new callback.
TEST_F(JMovieClipScenes, CallbacksFireOnAnExactEndAndMayChain) {
    // "a" ends at 0.5 s, which two advances of 0.25 s hit without passing it. The callback starts
    // "b" from within its own call, so the clip must let go of the old callback before calling it;
    // clearing it afterwards would drop the one just set.
    int ends = 0, chained = 0;
    clip->setLoop(false);
    clip->playSceen("a", "", [&] {
        ++ends;
        clip->playSceen("b", "", [&] { ++chained; });
    });
    clip->advanceTime(FRAME);
    clip->advanceTime(FRAME);  // exactly the end of "a"
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip->startIndex(), 2);
    clip->advanceTime(3 * FRAME + 0.01);
    EXPECT_EQ(chained, 1);
}

// A listener splits 1.3 s of the half-second scene "a" into two full passes and 0.3 s, but the
// hook gets the whole time in one call. An advance while paused or of 0 s does not reach it.
TEST_F(JMovieClipScenes, TheHookRunsOnceAnAdvanceWhilePlaying) {
    std::vector<double> calls;
    clip->setUpdataFunction([&](double passed) { calls.push_back(passed); });
    auto listener = clip->addEventListener("complete", [](rt::Event&) {});
    clip->playSceen("a");
    clip->advanceTime(1.3);  // several halted passes
    clip->pause();
    clip->advanceTime(0.5);
    clip->play();
    clip->advanceTime(0);
    EXPECT_EQ(calls, std::vector<double>{1.3});
}

// Both ways of advancing are tried, through the juggler and directly, since leaving the juggler
// alone would not stop a direct call. Either 5 s would carry a live clip past the end of "a" and
// call the callback.
TEST_F(JMovieClipScenes, ADisposedClipLeavesItsJugglerAndIgnoresAdvances) {
    rt::Juggler juggler;
    juggler.add(clip);
    int calls = 0;
    clip->playSceen("a", "", [&] { ++calls; });
    clip->dispose();
    juggler.advanceTime(5);
    clip->advanceTime(5);
    EXPECT_FALSE(juggler.contains(clip));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clip->numFrames(), 0);
    EXPECT_EQ(clip->currentSceenName(), "");
    EXPECT_NO_THROW(clip->playSceen("a"));
}

class JMovieClipSounds : public ::testing::Test {
protected:
    // The device is set before any sound loads. waitIdle and then poll complete the file work that
    // load() starts, so the sounds are ready when a test begins. If the wait fails, the test body
    // is skipped, but TearDown still runs.
    void SetUp() override {
        rt::AudioSystem::getInstance().useDevice(device);
        for (const char* name : {"1.mp3", "2.mp3"}) {
            dir.write(name, std::string("data"));
            auto sound = std::make_shared<rt::Sound>();
            sound->load(dir.file(name));
            sounds.push_back(sound);
        }
        ASSERT_TRUE(rt::FileIo::waitIdle());
        rt::FileIo::poll();
    }
    // The audio system and the file queue are shared by the whole process, so they are reset here
    // to keep the recording device out of later tests.
    void TearDown() override {
        rt::AudioSystem::getInstance().resetForTests();
        rt::FileIo::resetForTests();
    }
    // Reading clears the records, so each call reports what was started since the call before.
    // Paths are cut to the part after the last slash; without a slash, npos + 1 wraps to 0 and the
    // whole path is kept.
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const auto& path : device->playedPaths()) names.push_back(path.substr(path.rfind('/') + 1));
        device->clearRecords();
        return names;
    }

    testsupport::TempDir dir;
    std::shared_ptr<rt::RecordingAudioDevice> device = std::make_shared<rt::RecordingAudioDevice>();
    std::vector<JMovieClip::SoundPtr> sounds;
};

// "s" holds frames 1 and 2, from 0.25 to 0.75 s. The first advance ends at 0.55 s in frame 2; the
// next reaches 0.8 s, which wraps to 0.3 s in frame 1. A sound belongs to entering a frame,
// whether by time or by setCurrentFrame, and muting suppresses both.
TEST_F(JMovieClipSounds, EnteredFramesStartTheirSoundsUnlessMuted) {
    JMovieClip clip(textures(1), FPS, "a");
    clip.addSceen("s", textures(2), sounds);
    clip.playSceen("s");
    EXPECT_EQ(played(), std::vector<std::string>{});  // moving to the start plays nothing
    clip.advanceTime(0.3);
    EXPECT_EQ(played(), std::vector<std::string>{"2.mp3"});
    clip.advanceTime(FRAME);  // wraps to the first frame of "s"
    EXPECT_EQ(played(), std::vector<std::string>{"1.mp3"});
    clip.setMuted(true);
    clip.advanceTime(FRAME);
    clip.setCurrentFrame(1);
    EXPECT_EQ(played(), std::vector<std::string>{});
    clip.setMuted(false);
    clip.setCurrentFrame(2);
    EXPECT_EQ(played(), std::vector<std::string>{"2.mp3"});
}

}  // namespace
