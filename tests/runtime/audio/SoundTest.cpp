/*
 * Checks how Sound, SoundChannel and AudioSystem behave together, using a device that records
 * calls and lets the test decide when a voice moves or ends. No real audio is decoded and no real
 * time has to pass. A test loads a file, calls frame() to deliver the result, plays, then inspects
 * what reached the device and which events came back. Delivery has a fixed order, file results
 * before sound ends, and the event lists compared here depend on it. The singletons are reset
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../io/TempFolder.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"

namespace {

using rt::AudioSystem;
using rt::Event;
using rt::FileIo;
using rt::Sound;
using rt::SoundChannel;

// The sound logic over the recording stand-in device: which files play, how,
// and what the game hears back.
class SoundTest : public ::testing::Test {
protected:
    // The device must be installed before a test loads anything, because it is what decides how
    // long a sound is and whether it decodes.
    void SetUp() override {
        device = std::make_shared<rt::RecordingAudioDevice>();
        AudioSystem::getInstance().useDevice(device);
        // The content is arbitrary text, as the recording device does not decode it. Failure is
        // chosen by path instead, which is why bad.mp3 is registered under its full path.
        for (const char* name : {"1000.mp3", "2001.mp3", "bad.mp3"}) rt::File::writeText(dir / name, "data");
        device->failDecoding(path("bad.mp3"));
    }
    void TearDown() override {
        AudioSystem::getInstance().resetForTests();
        FileIo::resetForTests();
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // One frame's worth of delivery: file results, then sound ends.
    void frame() {
        // Waits for outstanding reads so that the poll below finds their results. A failed
        // assertion here leaves only frame(), not the calling test.
        ASSERT_TRUE(FileIo::waitIdle());
        FileIo::poll();
        AudioSystem::getInstance().poll();
    }
    // Records the events a dispatcher sends.
    void record(rt::EventDispatcher& d, const std::string& who) {
        // Each event becomes one line, "who:type", followed by a space and the message if the
        // event carries a string. A finished load gives "sound:complete".
        for (const char* type : {"complete", "ioError", "soundComplete"})
            handles.push_back(d.addEventListener(type, [this, who](Event& e) {
                std::string line = who + ":" + e.type();
                if (auto* message = e.dataAs<std::string>()) line += " " + *message;
                events.push_back(line);
            }));
    }

    iotest::TempFolder dir;
    std::shared_ptr<rt::RecordingAudioDevice> device;
    std::vector<rt::ScopedListener> handles;
    std::vector<std::string> events;
};

TEST_F(SoundTest, LoadPlayAndCompleteInFrameOrder) {
    Sound sound;
    record(sound, "sound");
    sound.load(path("2001.mp3"));
    // Loading is asynchronous: even a small existing file is not loaded until a frame has
    // delivered it.
    EXPECT_FALSE(sound.loaded());
    frame();
    ASSERT_TRUE(sound.loaded());
    // The file holds only four letters, so this length is supplied by the recording device. It is
    // also the position expected after the sound ends.
    EXPECT_EQ(sound.length(), 1000);

    auto channel = sound.play(250, 0, 0.6, -0.95);
    ASSERT_TRUE(channel);
    record(*channel, "channel");
    ASSERT_EQ(device->plays().size(), 1u);
    const auto& p = device->plays()[0];
    EXPECT_EQ(p.path, path("2001.mp3"));
    EXPECT_EQ(p.startMs, 250);
    EXPECT_EQ(p.volume, 0.6);
    EXPECT_EQ(p.pan, -0.95);
    device->setPosition(p.voice, 400);
    EXPECT_EQ(channel->position(), 400);

    // Ending the voice on the device changes nothing in the channel by itself; AudioSystem's poll
    // turns it into the event and the final position.
    device->finish(p.voice);
    EXPECT_TRUE(channel->playing());  // the end is heard at the next poll
    frame();
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(channel->position(), 1000);
    EXPECT_EQ(events, (std::vector<std::string>{"sound:complete", "channel:soundComplete"}));
}

TEST_F(SoundTest, PlayWhileLoadingStartsWhenTheSoundArrives) {
    Sound sound;
    sound.load(path("1000.mp3"));
    // While the load is pending, play() still hands out a channel, and that channel counts as
    // playing although the device has heard nothing.
    auto music = sound.play(0, 0, 0.6);
    auto stopped = sound.play(100);
    ASSERT_TRUE(music && stopped);
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(device->plays().empty());
    // Stopping a waiting channel cancels its start, so of the two requests a single play reaches
    // the device.
    stopped->stop();
    EXPECT_FALSE(stopped->playing());
    frame();
    EXPECT_EQ(device->playedPaths(), (std::vector<std::string>{path("1000.mp3")}));
    EXPECT_TRUE(music->playing());
    // The cancelled channel never had a voice, so there was nothing to stop on the device.
    EXPECT_TRUE(device->stops().empty());
}

TEST_F(SoundTest, FailedLoadsReportIoErrorAndNeverPlay) {
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {{"missing.mp3", "No such file"}, {"bad.mp3", "cannot decode"}};
    for (const auto& c : cases) {
        events.clear();
        Sound sound;
        record(sound, "sound");
        sound.load(path(c.name));
        // Requested before the outcome is known, so a channel exists. When the load fails it ends
        // silently, and the sound's ioError stays the one event recorded.
        auto waiting = sound.play();
        ASSERT_TRUE(waiting);
        record(*waiting, "channel");
        frame();
        EXPECT_TRUE(sound.failed()) << c.name;
        ASSERT_EQ(events.size(), 1u) << c.name;
        // A search from the end limited to position 0 tests for a prefix, since the rest of the
        // line is a message.
        EXPECT_EQ(events[0].rfind("sound:ioError", 0), 0u) << events[0];
        EXPECT_NE(events[0].find(c.message), std::string::npos) << events[0];
        EXPECT_FALSE(waiting->playing());
        // Once the load has failed, play() returns null, unlike the call made while it was
        // pending.
        EXPECT_EQ(sound.play(), nullptr);
        handles.clear();
    }
    EXPECT_TRUE(device->plays().empty());
    Sound unloaded;
    EXPECT_EQ(unloaded.play(), nullptr);
    EXPECT_THROW(unloaded.load(""), std::invalid_argument);
    unloaded.load(path("1000.mp3"));
    // A Sound accepts one load. The second call throws even though the first has not been
    // delivered yet and names the same file.
    EXPECT_THROW(unloaded.load(path("1000.mp3")), std::logic_error);
}

TEST_F(SoundTest, NoFreeVoiceOrNoDeviceGivesNoChannel) {
    Sound sound;
    sound.load(path("2001.mp3"));
    frame();
    device->setVoiceLimit(1);
    auto first = sound.play();
    EXPECT_TRUE(first);
    EXPECT_EQ(sound.play(), nullptr);
    // Stopping releases the single voice immediately, so the next play() succeeds without a frame.
    first->stop();
    EXPECT_TRUE(sound.play());

    device->setAvailable(false);
    EXPECT_EQ(sound.play(), nullptr);
}

TEST_F(SoundTest, VolumeAndPanChangeWhilePlayingStopEndsWithoutComplete) {
    Sound sound;
    sound.load(path("1000.mp3"));
    frame();
    auto channel = sound.play(0, 0, 0.6, 0);
    record(*channel, "channel");
    const uint64_t voice = device->plays()[0].voice;
    channel->setVolume(0.3);
    // Pan is limited to at most 1.0, so 2.0 is stored and sent as 1.0. Each change sends volume
    // and pan together, which is why the second entry still carries 0.3.
    channel->setPan(2.0);  // clamped
    EXPECT_EQ(channel->pan(), 1.0);
    ASSERT_EQ(device->changes().size(), 2u);
    EXPECT_EQ(device->changes()[1].volume, 0.3);
    EXPECT_EQ(device->changes()[1].pan, 1.0);

    device->setPosition(voice, 320);
    channel->stop();
    // Repeating stop() has no effect: one stop is recorded, and the position stays at 320.
    channel->stop();
    EXPECT_EQ(device->stops(), (std::vector<uint64_t>{voice}));
    EXPECT_EQ(channel->position(), 320);  // kept for a later resume
    channel->setVolume(0.9);              // no longer sounding: nothing reaches the device
    EXPECT_EQ(device->changes().size(), 2u);
    // An end reported for a voice that was already stopped must not turn into soundComplete.
    device->finish(voice);
    frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundTest, DroppedChannelsStillCompleteAndDroppedSoundsStaySilent) {
    int completes = 0;
    {
        Sound sound;
        sound.load(path("2001.mp3"));
        frame();
        // The returned pointer is gone at the end of this statement and the Sound at the end of
        // the block, yet the playing channel must survive to send its event.
        sound.play()->addEventListener("soundComplete", [&](Event&) { ++completes; });
    }
    device->finishAll();
    frame();
    EXPECT_EQ(completes, 1);

    {
        Sound sound;
        sound.load(path("1000.mp3"));
        // The Sound is destroyed before its file is delivered, so the waiting play is dropped with
        // it.
        sound.play();
    }
    frame();
    EXPECT_EQ(device->plays().size(), 1u);  // only the first sound played
}

TEST_F(SoundTest, FileExists) {
    // A folder named like a sound file shows that existence means a regular file, not just any
    // matching path.
    rt::File::makeFolders(dir / "folder.mp3");
    EXPECT_TRUE(Sound::fileExists(path("2001.mp3")));
    EXPECT_FALSE(Sound::fileExists(path("missing.mp3")));
    EXPECT_FALSE(Sound::fileExists(path("folder.mp3")));
    EXPECT_FALSE(Sound::fileExists(""));
}

}  // namespace
