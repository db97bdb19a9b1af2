#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class AudioClip;
class SoundChannel;

// A sound file, loaded in the background: "complete" when it can be played,
// "ioError" (the message as a std::string in the event data) when the file
// cannot be read or decoded; both at a `FileIo::poll()`. `play` may be
// called before the load has finished: the channel starts when the sound is
// there. Without an audio device sounds load but never play.
class Sound : public EventDispatcher {
public:
    // Sound files above this size are refused.
    static constexpr uint64_t kMaxFileBytes = 64ull * 1024 * 1024;

    Sound() = default;
    ~Sound() override;

    // Starts loading a native path; a sound loads once.
    void load(const std::string& path);
    static bool fileExists(const std::string& path);

    const std::string& url() const { return _url; }
    bool loaded() const { return _state == State::Loaded; }
    bool failed() const { return _state == State::Failed; }
    // The length in milliseconds once loaded; 0 before.
    double length() const;

    // Plays from `startMs`, repeating `loops` times after the first play, at
    // `volume` (0..1) and `pan` (-1..1). Nothing when no voice is free, there
    // is no audio device, the load failed or nothing was loaded.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1, double pan = 0);

private:
    enum class State { Empty, Loading, Loaded, Failed };
    void finishLoad(std::shared_ptr<AudioClip> clip, std::string error);

    State _state = State::Empty;
    std::string _url;
    std::shared_ptr<AudioClip> _clip;
    // Channels asked for while loading.
    std::vector<std::shared_ptr<SoundChannel>> _waiting;
    // Lets a load finishing after this sound is gone find nobody.
    std::shared_ptr<Sound*> _self = std::make_shared<Sound*>(this);
};

}  // namespace rt
