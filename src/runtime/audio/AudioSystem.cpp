/*
 * Owns the output device and the map from voice number to sounding channel, and turns the device's
 * finished voices into events. A channel enters through `adopt` after a successful start and
 * leaves through `release` when stopped, or through `poll` when its sound ran out.
 */
#include "runtime/audio/AudioSystem.h"

#include <utility>
#include <vector>

#include "runtime/audio/MixerAudioDevice.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/io/FileIo.h"

namespace rt {

AudioSystem& AudioSystem::getInstance() {
    static AudioSystem instance;
    return instance;
}

std::shared_ptr<AudioDevice> AudioSystem::device() {
    if (!_device) _device = std::make_shared<MixerAudioDevice>();
    return _device;
}

void AudioSystem::useDevice(std::shared_ptr<AudioDevice> device) {
    if (!device) throw std::invalid_argument("AudioSystem::useDevice needs a device");
    // Before the switch, because a channel stops its voice through `device()`, which must still be
    // the old one.
    stopAll();
    _device = std::move(device);
}

void AudioSystem::resetForTests() {
    stopAll();
    // Loads in flight hold the device until their results are polled or dropped.
    FileIo::waitIdle();
    _device.reset();
}

void AudioSystem::stopAll() {
    // Emptied first, since `stop` calls `release`, which would otherwise erase from the map being
    // walked.
    auto sounding = std::exchange(_sounding, {});
    for (auto& [voice, channel] : sounding) channel->stop();
}

size_t AudioSystem::poll() {
    if (!_device) return 0;
    // Collected before any event goes out, so handlers may start or stop sounds without disturbing
    // the lookup.
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (uint64_t voice : _device->takeFinished()) {
        auto it = _sounding.find(voice);
        if (it == _sounding.end()) continue;
        ended.push_back(std::move(it->second));
        _sounding.erase(it);
    }
    for (auto& channel : ended) {
        channel->end(channel->_lengthMs);
        channel->dispatchEventWith(SoundChannel::SOUND_COMPLETE);
    }
    return ended.size();
}

void AudioSystem::adopt(uint64_t voice, std::shared_ptr<SoundChannel> channel) {
    _sounding[voice] = std::move(channel);
}

void AudioSystem::release(uint64_t voice) {
    _sounding.erase(voice);
}

}  // namespace rt
