#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sound;
class SoundChannel;
class Timer;
}  // namespace rt

namespace game {

// One looping track: each time the sound ends it plays again from the start,
// at once or, with `isDelayFlag`, after REPLAY_DELAY_MS of silence, until it
// is stopped. A stopped engine has let go of its sound and never plays again.
class AudioEngine {
public:
    static constexpr double REPLAY_DELAY_MS = 5000;

    // Starts loading the file; a file that cannot be loaded is logged and the
    // engine stays silent.
    explicit AudioEngine(std::string soundSourceUrl);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Keeps `volume`; when not playing, plays once from `startTime` (ms),
    // centred. Without a free channel it stays not playing.
    void play(double startTime = 0, double volume = 0.6);
    // While playing, keeps the position and stops; otherwise plays from it.
    void pause();
    // Cancels a pending replay; while playing also drops `playComplete`,
    // stops and releases the sound for good.
    void stop();

    double volume() const { return _volume; }
    void setVolume(double value);
    // Milliseconds, kept by `pause`.
    double position() const { return _position; }
    bool isPlaying() const { return _isPlaying; }
    const std::string& soundUrl() const { return _soundUrl; }
    // True while a replay waits for its delay.
    bool replayPending() const { return _idTimeId != nullptr; }

    // Wait before each replay.
    bool isDelayFlag = true;
    // Called at each end of the sound.
    std::function<void()> playComplete;

private:
    void onSoundComplete();
    void scheduleReplay();
    void cancelReplay();
    void dropChannel();

    std::string _soundUrl;
    std::shared_ptr<rt::Sound> _sound;
    std::shared_ptr<rt::SoundChannel> _soundChannel;
    double _volume = 0.6;
    double _position = 0;
    bool _isPlaying = false;
    std::unique_ptr<rt::Timer> _idTimeId;
    rt::ScopedListener _loadListener;
    rt::ScopedListener _errorListener;
    rt::ScopedListener _channelListener;
    rt::ScopedListener _timerListener;
    // Lets a callback tell that it destroyed this engine.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
