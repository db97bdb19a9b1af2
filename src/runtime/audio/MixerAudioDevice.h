#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/audio/AudioDevice.h"

struct Mix_Chunk;

namespace rt {

// The audio device of the desktop build, over SDL_mixer: whole decoded
// clips, one mixer channel per voice. Only one can be open at a time.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kVoices = 32;

    // Opens the audio output; when that fails the device is unavailable and
    // one "[ERROR] " line says why.
    MixerAudioDevice();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    bool available() const override { return _open; }
    std::shared_ptr<AudioClip> decode(const std::string& path, const std::vector<uint8_t>& bytes) override;
    uint64_t play(const std::shared_ptr<AudioClip>& clip, double startMs, int loops, double volume,
                  double pan) override;
    void stop(uint64_t voice) override;
    void setVolumePan(uint64_t voice, double volume, double pan) override;
    double position(uint64_t voice) const override;
    std::vector<uint64_t> takeFinished() override;

private:
    struct Voice;
    static void channelFinished(int channel);
    static void countMixedBytes(int channel, void* stream, int length, void* counter);
    static void releaseCounter(int channel, void* counter);
    void onChannelFinished(int channel);
    void release(Voice& voice);

    bool _open = false;
    std::thread::id _openingThread = std::this_thread::get_id();
    int _bytesPerMs = 0;
    int _frameBytes = 0;
    uint64_t _nextVoice = 1;
    // UI thread only.
    std::map<uint64_t, std::shared_ptr<Voice>> _voices;
    // Shared with the mixer thread, which reports ended channels.
    mutable std::mutex _mutex;
    uint64_t _channelVoice[kVoices] = {};
    std::vector<uint64_t> _finished;
};

}  // namespace rt
