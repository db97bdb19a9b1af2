/*
 * Gives sound tests a SoundManager that plays into a recording device, with its files and stored
 * settings in temporary folders and time moved by hand. A request to the manager takes effect in
 * steps: the test calls it, then frame() delivers loads, ended sounds and due timers, and only
 * then are the device's records worth checking. The clock, store, device and manager are
 * process-wide, so SetUp and TearDown both reset them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/LocalStore.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"

namespace soundtest {

// A fresh local store and sound folder over the recording sound device; the
// sound files are "1000.mp3" to "1002.mp3" and "2001.mp3" to "2003.mp3".
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::resetForTests();
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        // SOUND_PATH is global; the old value is kept for TearDown, or later tests would look in a
        // deleted folder.
        _soundPath = game::AssetsPathConfig::SOUND_PATH;
        game::AssetsPathConfig::SOUND_PATH = sounds.path() + "/";
        for (const char* id : {"1000", "1001", "1002", "2001", "2002", "2003"})
            sounds.write(std::string(id) + ".mp3", std::string("data"));
        device = std::make_shared<rt::RecordingAudioDevice>();
        rt::AudioSystem::getInstance().useDevice(device);
        // Reset last, once the folder, store and device are in place.
        game::SoundManager::resetForTests();
    }
    void TearDown() override {
        // The manager goes first, while the device and files it uses are still there.
        game::SoundManager::resetForTests();
        rt::AudioSystem::getInstance().resetForTests();
        rt::FileIo::resetForTests();
        game::LocalStore::resetForTests();
        game::AssetsPathConfig::SOUND_PATH = _soundPath;
        rt::AppFolders::getInstance().resetForTests();
        rt::Clock::resetForTests();
    }

    std::string file(const std::string& id) const { return sounds.file(id + ".mp3"); }
    // One frame of delivery: loads, ends of sounds and due timers.
    void frame() {
        // Waiting for the file threads makes the poll below deliver finished loads in this same
        // frame. A failed ASSERT leaves only this function, not the calling test.
        ASSERT_TRUE(rt::FileIo::waitIdle());
        rt::FileIo::poll();
        rt::AudioSystem::getInstance().poll();
        rt::Timer::fireDue();
    }
    void advanceMs(int64_t ms) {
        rt::Clock::advanceMs(ms);
        frame();
    }
    // Ends the last play of `path` as if its sound ran out.
    void finishLast(const std::string& path) {
        // Searches from the newest play, since a looped or restarted track has older, ended plays
        // under the same path. With no match only the frame runs.
        for (auto it = device->plays().rbegin(); it != device->plays().rend(); ++it)
            if (it->path == path) {
                device->finish(it->voice);
                break;
            }
        frame();
    }
    size_t playsOf(const std::string& path) const {
        size_t n = 0;
        for (const auto& p : device->plays()) n += p.path == path;
        return n;
    }
    bool sounding(const std::string& path) const {
        for (uint64_t voice : device->sounding())
            if (device->playOf(voice)->path == path) return true;
        return false;
    }

    testsupport::TempDir documents;
    testsupport::TempDir sounds;
    std::shared_ptr<rt::RecordingAudioDevice> device;
    game::SoundManager& sound() { return game::SoundManager::getInstance(); }

private:
    std::string _soundPath;
};

}  // namespace soundtest
