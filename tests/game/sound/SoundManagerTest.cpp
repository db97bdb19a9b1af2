/*
 * Checks scene music, one-shot effects, the looping run sound and the engine beneath them by what
 * reaches the recording device. plays() is the full history and sounding() the voices active now,
 * so a restart shows as a higher count while a stop shows as a missing voice. Whether a sound
 * plays depends on several separate gates: the stored switches, the flags in SetupData, and the
 * foreground state set by setEnanble(). Most checks follow a frame(), because a file has to load
 * before its play is recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/LocalStore.h"
#include "game/sound/AudioEngine.h"
#include "game/sound/SetupData.h"
#include "game/sound/SoundFixture.h"
#include "runtime/app/Log.h"

namespace {

using game::LocalStore;

class SoundManagerTest : public soundtest::SoundFixture {};

TEST_F(SoundManagerTest, SceneMusicPlaysFromTheStartAndLoopsWithoutAGap) {
    sound().openSceneSound("1001");
    frame();
    ASSERT_EQ(device->plays().size(), 1u);
    const auto first = device->plays()[0];
    EXPECT_EQ(first.path, file("1001"));
    EXPECT_EQ(first.startMs, 0);
    EXPECT_EQ(first.volume, 0.6);
    EXPECT_EQ(first.pan, 0);
    EXPECT_EQ(sound().sceneUrl(), file("1001"));

    // The loop is a second play begun in the same frame in which the first one ended, with no
    // timer between; compare the 5 s gap of restarted music further down.
    finishLast(file("1001"));
    EXPECT_EQ(playsOf(file("1001")), 2u);
    EXPECT_TRUE(sounding(file("1001")));

    // A new scene replaces the track; the same track again starts over.
    sound().openSceneSound("1002");
    frame();
    EXPECT_FALSE(sounding(file("1001")));
    EXPECT_TRUE(sounding(file("1002")));
    // Asking for the running track again is not ignored: the history grows to two plays, but the
    // old voice is stopped, so just one sounds.
    sound().openSceneSound("1002");
    frame();
    EXPECT_EQ(playsOf(file("1002")), 2u);
    EXPECT_EQ(device->sounding().size(), 1u);

    sound().closeSceneSound();
    EXPECT_TRUE(device->sounding().empty());
    EXPECT_EQ(sound().sceneSound(), nullptr);
}

// A fresh install's music comes with its package: until then the scene is quiet, with no error line.
TEST_F(SoundManagerTest, SceneMusicNotThereYetIsQuietAndStartsOnceItIs) {
    rt::LogCapture log;
    sound().openSceneSound("1009");
    frame();
    EXPECT_TRUE(device->plays().empty());
    EXPECT_FALSE(log.contains("[ERROR]"));
    EXPECT_EQ(sound().sceneId(), "1009");
    sounds.write("1009.mp3", std::string("data"));
    sound().openSceneSound(sound().sceneId());  // as the unpacking's end does
    frame();
    EXPECT_TRUE(sounding(file("1009")));
}

TEST_F(SoundManagerTest, MusicSwitchedOffInTheStoreNeitherPlaysNorRemembers) {
    sound().openSceneSound("1000");
    frame();
    // A stored 1 means off. This gate lies before the path is remembered, so sceneUrl() keeps the
    // old track, whereas setSceneSoundSwitch(false) still lets a new path be remembered.
    LocalStore::put("musicopen2", 1);
    sound().openSceneSound("1001");
    frame();
    EXPECT_EQ(sound().sceneUrl(), file("1000"));
    EXPECT_EQ(playsOf(file("1001")), 0u);
    EXPECT_TRUE(sounding(file("1000")));  // the request changed nothing
}

TEST_F(SoundManagerTest, DeactivateStopsMusicAndDropsEffectsActivateRestartsWithReplayGaps) {
    sound().openSceneSound("1001");
    frame();
    sound().setEnanble(false);
    EXPECT_TRUE(device->sounding().empty());
    // An effect asked for in the background is dropped, not queued: it is absent from the history
    // even after the return to the foreground.
    sound().playSound("2001");
    frame();
    EXPECT_EQ(playsOf(file("2001")), 0u);

    sound().setEnanble(true);
    frame();
    ASSERT_EQ(playsOf(file("1001")), 2u);
    EXPECT_EQ(device->plays().back().startMs, 0);
    EXPECT_EQ(device->plays().back().volume, 0.6);

    // Restarted music waits 5 s after each end before it plays again.
    finishLast(file("1001"));
    EXPECT_FALSE(sounding(file("1001")));
    // The end of the restarted track sets a timer instead of a new play. 4999 ms later the count
    // is still 2, and one more millisecond makes it 3. frame() does not move the clock, so the gap
    // is counted exactly.
    EXPECT_TRUE(sound().sceneSound()->replayPending());
    advanceMs(4999);
    EXPECT_EQ(playsOf(file("1001")), 2u);
    advanceMs(1);
    EXPECT_EQ(playsOf(file("1001")), 3u);
    EXPECT_TRUE(sounding(file("1001")));

    // Deactivating during the gap cancels the pending replay.
    finishLast(file("1001"));
    sound().setEnanble(false);
    // Twice the gap passes, so a timer left running would have raised the count to 4.
    advanceMs(10000);
    EXPECT_EQ(playsOf(file("1001")), 3u);

    // Without a remembered track, activating plays nothing.
    game::SoundManager::resetForTests();
    // The reset manager knows no track, so going to the background and back has nothing to
    // restart.
    sound().setEnanble(false);
    sound().setEnanble(true);
    frame();
    EXPECT_EQ(device->sounding().size(), 0u);
}

// A scene that starts while the app is in the background (a reconnection
// that streams the city again) stays quiet; its music starts with the foreground.
TEST_F(SoundManagerTest, SceneMusicAskedForInTheBackgroundWaitsForTheForeground) {
    sound().openSceneSound("1001");
    frame();
    sound().setEnanble(false);
    // The path is remembered although nothing plays, and it replaces 1001 as the track to start on
    // return.
    sound().openSceneSound("1002");
    frame();
    EXPECT_TRUE(device->sounding().empty());
    EXPECT_EQ(playsOf(file("1002")), 0u);
    EXPECT_EQ(sound().sceneUrl(), file("1002"));

    sound().setEnanble(true);
    frame();
    EXPECT_EQ(playsOf(file("1002")), 1u);
    EXPECT_TRUE(sounding(file("1002")));
    EXPECT_FALSE(sounding(file("1001")));
}

TEST_F(SoundManagerTest, MusicSwitchRestartsTheLastTrackAskedForWhileOn) {
    // The player's switch is logged.
    rt::LogCapture log;
    // The first set restarts even when the value does not change.
    sound().openSceneSound("1000");
    frame();
    // The value is already true, yet the track starts over and the count goes to 2; the same call
    // again changes nothing.
    sound().setSceneSoundSwitch(true);
    frame();
    EXPECT_EQ(playsOf(file("1000")), 2u);
    sound().setSceneSoundSwitch(true);
    frame();
    EXPECT_EQ(playsOf(file("1000")), 2u);

    log.clear();
    sound().setSceneSoundSwitch(false);
    EXPECT_FALSE(game::SetupData::isBgSound);
    EXPECT_TRUE(device->sounding().empty());
    EXPECT_TRUE(log.contains("the scene music stops"));
    // The scene changes while music is off: the path is remembered, nothing plays.
    sound().openSceneSound("1002");
    frame();
    EXPECT_EQ(playsOf(file("1002")), 0u);
    EXPECT_EQ(sound().sceneUrl(), file("1002"));

    sound().setSceneSoundSwitch(true);
    frame();
    EXPECT_TRUE(sounding(file("1002")));
    EXPECT_TRUE(log.contains("the scene music starts again: " + file("1002")));
    // Music restarted by the switch also waits out the replay gap, like music restarted by the
    // foreground.
    finishLast(file("1002"));
    EXPECT_TRUE(sound().sceneSound()->replayPending());
}

TEST_F(SoundManagerTest, EffectsOverlapOnTheirOwnChannelsWithSidePans) {
    sound().setSkillSoundVolume(0.3);
    // Only the sign of the asked pan counts: -0.2 and -1 both play at -0.95, 0.4 plays at 0.95,
    // and 0 stays in the middle.
    const std::pair<double, double> pans[] = {{-0.2, -0.95}, {0, 0}, {0.4, 0.95}, {-1, -0.95}};
    for (const auto& [asked, played] : pans) sound().playSound("2001", asked);
    frame();
    ASSERT_EQ(device->plays().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(device->plays()[i].pan, pans[i].second);
        EXPECT_EQ(device->plays()[i].volume, 0.3);
        EXPECT_EQ(device->plays()[i].loops, 0);
    }
    EXPECT_EQ(device->sounding().size(), 4u);
    EXPECT_EQ(sound().effectCount(), 4u);

    // An ended effect is released in the frame that delivers its end, so the manager's count
    // returns to 0 and does not grow over a session.
    device->finishAll();
    frame();
    EXPECT_EQ(sound().effectCount(), 0u);
    EXPECT_EQ(playsOf(file("2001")), 4u);  // effects play once
}

TEST_F(SoundManagerTest, EffectsFollowTheirSwitchAndMissingFilesAreLogged) {
    rt::LogCapture log;
    // The missing file is noticed within the call itself, so the log line is there before a frame
    // has run.
    sound().playSound("2999");
    EXPECT_TRUE(log.contains("sound no config ****:" + file("2999")));

    // For effects too a stored 1 means off. Setting the switch to false below silences nothing
    // while the store holds 0.
    LocalStore::put("musicopen1", 1);
    sound().playSound("2001");
    frame();
    EXPECT_TRUE(device->plays().empty());
    // The stored switch decides; the effects switch value is only kept.
    LocalStore::put("musicopen1", 0);
    sound().setSkillSoundSwitch(false);
    sound().playSound("2001");
    frame();
    EXPECT_EQ(playsOf(file("2001")), 1u);
}

TEST_F(SoundManagerTest, BrokenFilesAndMissingChannelsStaySilent) {
    rt::LogCapture log;
    // The failure must be arranged before the track is opened, as decoding happens on the way to
    // the first play. The track object remains afterwards, but silent.
    device->failDecoding(file("1001"));
    sound().openSceneSound("1001");
    frame();
    EXPECT_TRUE(log.contains("[ERROR] " + file("1001") + " load IO error"));
    EXPECT_TRUE(device->plays().empty());
    EXPECT_FALSE(sound().sceneSound()->isPlaying());
    // The next scene change replaces the silent track.
    sound().openSceneSound("1002");
    frame();
    EXPECT_TRUE(sounding(file("1002")));

    // The music holds the one voice allowed, so the effect gets none: it leaves no play in the
    // history and is not kept in the effect count.
    device->setVoiceLimit(1);
    sound().playSound("2001");
    frame();
    EXPECT_TRUE(device->plays().size() == 1u && sounding(file("1002")));
    EXPECT_EQ(sound().effectCount(), 0u);

    sound().openRunSound("2002");
    frame();
    EXPECT_FALSE(sound().runSound()->isPlaying());
    // Not retried by itself.
    device->setVoiceLimit(std::nullopt);
    // The run sound was refused for lack of a voice. Lifting the limit and letting 10 s pass
    // brings it back neither at once nor by a timer.
    advanceMs(10000);
    EXPECT_EQ(playsOf(file("2002")), 0u);
}

TEST_F(SoundManagerTest, VolumesApplyToTheMusicAndToLaterEffects) {
    sound().openSceneSound("1000");
    frame();
    const uint64_t voice = device->plays()[0].voice;
    sound().setSceneSoundVolume(0.6);  // unchanged: nothing applied
    EXPECT_TRUE(device->changes().empty());
    // A real change goes to the voice already sounding, so the music is not restarted. The value
    // is kept as well: the next loop starts at 0.25.
    sound().setSceneSoundVolume(0.25);
    ASSERT_FALSE(device->changes().empty());
    EXPECT_EQ(device->changes().back().voice, voice);
    EXPECT_EQ(device->changes().back().volume, 0.25);
    EXPECT_EQ(device->changes().back().pan, 0);
    finishLast(file("1000"));
    EXPECT_EQ(device->plays().back().volume, 0.25);

    sound().setSkillSoundVolume(0.1);
    sound().playSound("2002");
    frame();
    EXPECT_EQ(device->plays().back().volume, 0.1);
}

TEST_F(SoundManagerTest, LoopingEffectNeedsForegroundAndPermission) {
    sound().openRunSound("2003");
    frame();
    EXPECT_TRUE(sounding(file("2003")));
    finishLast(file("2003"));
    EXPECT_EQ(playsOf(file("2003")), 2u);  // loops at once
    sound().openRunSound("2002");
    frame();
    EXPECT_FALSE(sounding(file("2003")));
    sound().closeRunSound();
    EXPECT_TRUE(device->sounding().empty());

    // Two requests are refused for different reasons, first the flag, then the background. The
    // flag is set back to true in between, so the second refusal rests on the background alone,
    // and the static value does not leak into later tests.
    game::SetupData::isSound = false;
    sound().openRunSound("2003");
    game::SetupData::isSound = true;
    sound().setEnanble(false);
    sound().openRunSound("2003");
    frame();
    EXPECT_EQ(playsOf(file("2003")), 2u);
}

TEST_F(SoundManagerTest, EnginePausesAtItsPositionAndStopsForGood) {
    game::AudioEngine engine(file("1000"));
    engine.play(0, 0.5);
    frame();
    ASSERT_TRUE(engine.isPlaying());
    device->setPosition(device->plays()[0].voice, 420);
    // pause() works as a toggle: the first call stops the voice and keeps the position 420, the
    // second starts a new play from there at the same volume.
    engine.pause();
    EXPECT_FALSE(engine.isPlaying());
    EXPECT_EQ(engine.position(), 420);
    EXPECT_TRUE(device->sounding().empty());
    engine.pause();
    ASSERT_EQ(device->plays().size(), 2u);
    EXPECT_EQ(device->plays()[1].startMs, 420);
    EXPECT_EQ(device->plays()[1].volume, 0.5);

    int ends = 0;
    engine.playComplete = [&] { ++ends; };
    // With the flag off, the end calls playComplete and the sound starts again at once from 0, not
    // from the paused position. That is the third play.
    engine.isDelayFlag = false;
    finishLast(file("1000"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(device->plays().back().startMs, 0);

    // stop() is final: it clears the callback, and the play() after it adds nothing to the three
    // plays.
    engine.stop();
    EXPECT_FALSE(engine.isPlaying());
    EXPECT_FALSE(engine.playComplete);
    engine.play();
    frame();
    EXPECT_EQ(device->plays().size(), 3u);
}

TEST_F(SoundManagerTest, ACallbackMayDestroyItsEngine) {
    auto engine = std::make_unique<game::AudioEngine>(file("1000"));
    // The callback is held by the engine it destroys, so nothing may touch the engine's members
    // once the call has returned. The count of one play shows that no replay followed.
    engine->playComplete = [&] { engine.reset(); };
    engine->play();
    frame();
    finishLast(file("1000"));
    EXPECT_EQ(engine, nullptr);
    EXPECT_EQ(device->plays().size(), 1u);
}

}  // namespace
