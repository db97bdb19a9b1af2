#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class AudioClip;

// One playing sound. It dispatches "soundComplete" when the sound (with its
// loops) has played to its end, at the next `AudioSystem::poll()`; `stop()`
// ends it without that event. Volume (0..1) and pan (-1..1) can change while
// it plays. A channel keeps sounding when the game drops its pointer.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // Milliseconds into the sound; where it stopped once it has ended.
    double position() const;
    void stop();
    // True from `Sound::play` until the end or `stop()`, also while the
    // sound is still loading.
    bool playing() const { return _state != State::Ended; }

    double volume() const { return _volume; }
    void setVolume(double volume);
    double pan() const { return _pan; }
    void setPan(double pan);

private:
    friend class AudioSystem;
    friend class Sound;
    enum class State { Waiting, Playing, Ended };

    SoundChannel(double startMs, int loops, double volume, double pan);
    // Starts the voice once the clip is there; false when no voice was free.
    bool start(const std::shared_ptr<AudioClip>& clip);
    void end(double position);

    State _state = State::Waiting;
    uint64_t _voice = 0;
    double _startMs;
    int _loops;
    double _volume;
    double _pan;
    double _endPosition = 0;
    double _lengthMs = 0;
};

}  // namespace rt
