/*
 * Takes one play from waiting through playing to ended. `start` gets a voice from the device and
 * registers the channel with AudioSystem; afterwards either `stop` or `AudioSystem::poll` ends it
 * through `end`. Volume and pan set while waiting are kept and used by `start`.
 */
#include "runtime/audio/SoundChannel.h"

#include <algorithm>

#include "runtime/audio/AudioSystem.h"

namespace rt {

// Out-of-range input is clamped: start -5 becomes 0, pan 2 becomes 1. `_endPosition` lets
// `position` answer with the start while waiting.
SoundChannel::SoundChannel(double startMs, int loops, double volume, double pan)
    : _startMs(std::max(0.0, startMs)),
      _loops(std::max(0, loops)),
      _volume(std::clamp(volume, 0.0, 1.0)),
      _pan(std::clamp(pan, -1.0, 1.0)),
      _endPosition(_startMs) {}

bool SoundChannel::start(const std::shared_ptr<AudioClip>& clip) {
    auto& system = AudioSystem::getInstance();
    auto device = system.device();
    _lengthMs = clip ? clip->lengthMs() : 0;
    _voice = clip ? device->play(clip, _startMs, _loops, _volume, _pan) : 0;
    if (_voice == 0) {
        end(_startMs);
        return false;
    }
    _state = State::Playing;
    // The system's reference keeps the channel alive while it sounds; `shared_from_this` needs it
    // to be held by a shared_ptr already.
    system.adopt(_voice, shared_from_this());
    return true;
}

void SoundChannel::end(double position) {
    _endPosition = position;
    _state = State::Ended;
    _voice = 0;
}

double SoundChannel::position() const {
    if (_state != State::Playing) return _endPosition;
    return AudioSystem::getInstance().device()->position(_voice);
}

void SoundChannel::stop() {
    if (_state == State::Ended) return;
    const uint64_t voice = _voice;
    if (_state == State::Playing) {
        auto& system = AudioSystem::getInstance();
        auto device = system.device();
        // Read before the stop, since the mixer device forgets a stopped voice and would answer 0.
        double at = device->position(voice);
        device->stop(voice);
        end(at);
        // Last: the system may hold the last reference to this channel.
        system.release(voice);
        return;
    }
    end(_startMs);
}

void SoundChannel::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_state == State::Playing) AudioSystem::getInstance().device()->setVolumePan(_voice, _volume, _pan);
}

void SoundChannel::setPan(double pan) {
    _pan = std::clamp(pan, -1.0, 1.0);
    if (_state == State::Playing) AudioSystem::getInstance().device()->setVolumePan(_voice, _volume, _pan);
}

}  // namespace rt
