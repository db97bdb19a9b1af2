#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/audio/AudioDevice.h"

namespace rt {

class SoundChannel;

// The one audio output of the process and the channels sounding on it. The
// SDL_mixer device opens on first use; tests put a RecordingAudioDevice in
// its place. The app loop calls `poll()` once a frame to deliver
// "soundComplete" events.
class AudioSystem {
public:
    static AudioSystem& getInstance();
    // Stops every channel and closes the device; the next use opens the default one.
    void resetForTests();

    std::shared_ptr<AudioDevice> device();
    // Uses `device` from now on; sounding channels are stopped first.
    void useDevice(std::shared_ptr<AudioDevice> device);

    // Dispatches "soundComplete" for channels whose sound ended; returns how many.
    size_t poll();

private:
    friend class SoundChannel;
    AudioSystem() = default;
    void stopAll();

    // Channels that sound, by voice, kept alive until they end.
    void adopt(uint64_t voice, std::shared_ptr<SoundChannel> channel);
    void release(uint64_t voice);

    std::shared_ptr<AudioDevice> _device;
    std::map<uint64_t, std::shared_ptr<SoundChannel>> _sounding;
};

}  // namespace rt
