/*
 * Runs sound loading, decoding and playback through the shared AudioSystem with SDL's output going
 * to a driver that needs no hardware. The helpers build WAV and MP3 bytes in memory, and the
 * fixture writes them to a temporary folder so that Sound can load them by path. Results arrive
 * only when the test thread polls: FileIo for finished loads, then AudioSystem for ended voices.
 * Because both are process-wide singletons, each test ends by resetting them. Playback takes real
 * time, so the tests wait on conditions and compare positions with tolerances.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../io/TempFolder.h"
#include "runtime/app/Log.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/MixerAudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"

namespace {

using rt::AudioSystem;
using rt::FileIo;
using rt::Sound;
using Bytes = std::vector<uint8_t>;

// Appends the low `bytes` bytes of v, least significant first, as WAV headers and samples need.
// For example, putLe(b, 0x0400, 2) appends 00 04.
void putLe(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A mono 16-bit PCM WAV file of `ms` milliseconds of a quiet square wave.
Bytes wavFile(int ms, uint32_t rate = 22050) {
    // Integer arithmetic, two bytes per sample: 60 ms at 22050 Hz gives 1323 samples and 2646 data
    // bytes.
    const uint32_t samples = rate * ms / 1000, dataBytes = samples * 2;
    Bytes b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of fmt chunk and 8 of
    // data chunk header make the 36.
    putLe(b, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    putLe(b, 16, 4);        // fmt chunk size
    putLe(b, 1, 2);         // PCM
    putLe(b, 1, 2);         // mono
    putLe(b, rate, 4);      // sample rate
    putLe(b, rate * 2, 4);  // byte rate
    putLe(b, 2, 2);         // block align
    putLe(b, 16, 2);        // bits per sample
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    putLe(b, dataBytes, 4);
    // The level flips after 50 samples. As signed 16-bit values 0xFC00 is -1024 and 0x0400 is
    // +1024, far below full scale.
    for (uint32_t i = 0; i < samples; ++i) putLe(b, (i / 50) % 2 ? 0x0400 : 0xFC00, 2);
    return b;
}

// `frames` silent MPEG-1 layer III frames (44.1 kHz, 128 kbit/s, stereo):
// a frame header and 413 zero bytes, which decode to 1152 silent samples.
Bytes silentMp3(int frames) {
    Bytes b;
    for (int f = 0; f < frames; ++f) {
        // The header and padding must add up to the frame size the decoder computes, 144 * 128000
        // / 44100 rounded down to 417 bytes, or it would not find the next header.
        b.insert(b.end(), {0xFF, 0xFB, 0x90, 0x00});
        b.insert(b.end(), 413, 0);
    }
    return b;
}

// The real SDL_mixer device on SDL's dummy output (no sound card needed).
class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt::File::writeAll(dir / "short.wav", wavFile(60));
        rt::File::writeAll(dir / "long.wav", wavFile(3000));
        rt::File::writeAll(dir / "silence.mp3", silentMp3(20));
        rt::File::writeText(dir / "noise.mp3", "this is no sound file at all");
    }
    // Resets the singletons so that no voice or pending load reaches the next test, and restores
    // the driver name because one test replaces it.
    void TearDown() override {
        AudioSystem::getInstance().resetForTests();
        FileIo::resetForTests();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // The mixer runs on its own thread in real time; frames are polled until
    // `done` holds, within a bound.
    bool pollUntil(const std::function<bool()>& done) {
        // A steady clock keeps the ten-second bound right even if the system time is changed
        // during the run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            FileIo::poll();
            AudioSystem::getInstance().poll();
            // Checked after both polls, so a condition set by a listener in this round is seen at
            // once.
            if (done()) return true;
            SDL_Delay(2);
        }
        return false;
    }

    // Waits for either outcome, so a failed load returns promptly instead of using up the time
    // limit. A timeout is recorded but does not end the test, which is why callers check loaded()
    // themselves where it matters.
    std::unique_ptr<Sound> loaded(const std::string& name) {
        auto sound = std::make_unique<Sound>();
        sound->load(path(name));
        EXPECT_TRUE(pollUntil([&] { return sound->loaded() || sound->failed(); })) << name;
        return sound;
    }

    iotest::TempFolder dir;
};

TEST_F(MixerAudioDeviceTest, DecodesWavAndMp3WithTheirLengths) {
    ASSERT_TRUE(AudioSystem::getInstance().device()->available());
    struct Case {
        std::string name;
        double lengthMs;
    };
    // The MP3 length follows from its samples: 20 frames of 1152 at 44100 Hz are about 522.4 ms.
    const Case cases[] = {{"short.wav", 60}, {"long.wav", 3000}, {"silence.mp3", 20 * 1152 * 1000.0 / 44100}};
    for (const auto& c : cases) {
        auto sound = loaded(c.name);
        ASSERT_TRUE(sound->loaded()) << c.name;
        // Decoders may drop or pad a frame at the edges.
        EXPECT_NEAR(sound->length(), c.lengthMs, 60) << c.name;
    }
}

TEST_F(MixerAudioDeviceTest, PlaysToTheEndAndReportsSoundComplete) {
    auto sound = loaded("short.wav");
    int completes = 0;
    // The loop count is the number of repeats after the first pass, so the 60 ms file sounds for
    // about 120 ms.
    auto channel = sound->play(0, 1, 0.5, 0.3);  // once and one loop
    ASSERT_TRUE(channel);
    auto handle = channel->addEventListener("soundComplete", [&](rt::Event&) { ++completes; });
    ASSERT_TRUE(pollUntil([&] { return completes > 0; }));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(channel->playing());
    // The final position is the length of a single pass, not the total over the loops.
    EXPECT_NEAR(channel->position(), sound->length(), 1);
}

TEST_F(MixerAudioDeviceTest, PositionAdvancesFromTheStartAndStopKeepsIt) {
    auto sound = loaded("long.wav");
    auto channel = sound->play(1000, 0, 1, -1);
    ASSERT_TRUE(channel);
    EXPECT_GE(channel->position(), 1000);
    // Starting at 1000, a position beyond 1020 can only come from playback moving on.
    ASSERT_TRUE(pollUntil([&] { return channel->position() > 1020; }));
    channel->setVolume(0.2);
    channel->setPan(0.5);
    channel->stop();
    const double at = channel->position();
    EXPECT_GT(at, 1020);
    EXPECT_LT(at, 3000);
    EXPECT_FALSE(channel->playing());
    // A stopped channel leaves no ended voice for poll to report.
    EXPECT_EQ(AudioSystem::getInstance().poll(), 0u);
    EXPECT_EQ(sound->play(5000), nullptr);  // past the end
}

TEST_F(MixerAudioDeviceTest, DamagedFileIsAnIoError) {
    std::string error;
    Sound sound;
    auto handle = sound.addEventListener("ioError", [&](rt::Event& e) { error = *e.dataAs<std::string>(); });
    sound.load(path("noise.mp3"));
    ASSERT_TRUE(pollUntil([&] { return sound.failed(); }));
    EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
}

TEST_F(MixerAudioDeviceTest, ManyVoicesAtOnceThenNoneFree) {
    auto sound = loaded("long.wav");
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    // The 3000 ms file keeps the first voices sounding while the rest are started, so all of them
    // are taken at the same time.
    for (int i = 0; i < rt::MixerAudioDevice::kVoices; ++i) {
        channels.push_back(sound->play());
        ASSERT_TRUE(channels.back()) << i;
    }
    EXPECT_EQ(sound->play(), nullptr);
    // Stopping any one channel frees its voice at once, without a poll in between.
    channels[3]->stop();
    EXPECT_TRUE(sound->play());
}

TEST_F(MixerAudioDeviceTest, WithoutAnAudioOutputSoundsFailSoftly) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    rt::LogCapture log;
    // The log capture has to exist before this call, since asking for the device is what produces
    // the error message.
    ASSERT_FALSE(AudioSystem::getInstance().device()->available());
    EXPECT_TRUE(log.contains("[ERROR] no audio device"));
    auto sound = loaded("short.wav");
    // Decoding does not depend on an output: the sound loads normally and only play() yields no
    // channel.
    EXPECT_TRUE(sound->loaded());
    EXPECT_EQ(sound->play(), nullptr);
}

}  // namespace
