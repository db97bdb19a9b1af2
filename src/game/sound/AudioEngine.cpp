/*
 * Keeps a track going by starting a new single pass when the last one ends. play() opens a
 * channel, its completion event leads to onSoundComplete(), and that plays again at once or
 * through the one-shot timer of scheduleReplay(). play() does nothing while _isPlaying is set, so
 * dropChannel() clears the flag together with the channel.
 */
#include "game/sound/AudioEngine.h"

#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"

namespace game {

AudioEngine::AudioEngine(std::string soundSourceUrl) : _soundUrl(std::move(soundSourceUrl)) {
    if (_soundUrl.empty()) {
        rt::traceError(_soundUrl + " load IO error");
        return;
    }
    _sound = std::make_shared<rt::Sound>();
    _errorListener = _sound->addEventListener("ioError", [this](rt::Event&) {
        rt::traceError(_soundUrl + " load IO error");
        dropChannel();
    });
    // A channel asked for while loading may find no free voice once loaded.
    _loadListener = _sound->addEventListener("complete", [this](rt::Event&) {
        if (_soundChannel && !_soundChannel->playing()) dropChannel();
    });
    _sound->load(_soundUrl);
}

AudioEngine::~AudioEngine() {
    if (_soundChannel) _soundChannel->stop();
}

// While a channel sounds, only the kept volume changes, heard from the next pass on; setVolume()
// reaches the running one. Without a channel no completion event comes, so no replay follows
// either.
void AudioEngine::play(double startTime, double volume) {
    _volume = volume;
    if (_isPlaying || !_sound) return;
    auto channel = _sound->play(startTime, 0, _volume, 0);
    if (!channel) return;
    _soundChannel = channel;
    _isPlaying = true;
    _channelListener = channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE,
                                                 [this](rt::Event&) { onSoundComplete(); });
}

void AudioEngine::onSoundComplete() {
    // Has to come before the replay, as play() returns early while _isPlaying is set.
    dropChannel();
    if (playComplete) {
        // The callback may destroy this engine or replace playComplete, so a copy is called and
        // _life is looked at before a member is touched again.
        std::weak_ptr<int> life = _life;
        auto callback = playComplete;
        callback();
        if (life.expired()) return;
    }
    if (!_sound) return;  // stopped by the callback
    if (isDelayFlag)
        scheduleReplay();
    else
        play(0, _volume);
}

void AudioEngine::scheduleReplay() {
    cancelReplay();
    _idTimeId = std::make_unique<rt::Timer>(REPLAY_DELAY_MS, 1);
    _timerListener = _idTimeId->addEventListener(rt::Timer::TIMER, [this](rt::Event&) {
        std::weak_ptr<int> life = _life;
        cancelReplay();
        if (!life.expired()) play(0, _volume);
    });
    _idTimeId->start();
}

void AudioEngine::cancelReplay() {
    _timerListener.reset();
    // The timer may be the one dispatching right now; it ends quietly.
    _idTimeId.reset();
}

// Lets go of the channel without stopping it; stop() and pause() stop it beforehand.
void AudioEngine::dropChannel() {
    _channelListener.reset();
    _soundChannel.reset();
    _isPlaying = false;
}

void AudioEngine::setVolume(double value) {
    _volume = value;
    if (_isPlaying && _soundChannel) {
        _soundChannel->setVolume(value);
        _soundChannel->setPan(0);
    }
}

void AudioEngine::stop() {
    cancelReplay();
    if (!_isPlaying) return;
    playComplete = nullptr;
    if (_soundChannel) _soundChannel->stop();
    dropChannel();
    _loadListener.reset();
    _errorListener.reset();
    _sound.reset();
}

// Works as a toggle: paused at 12,000 ms, the next call plays from 12,000. _position is written
// only here, so a replay from the start leaves it as it was.
void AudioEngine::pause() {
    if (_isPlaying) {
        _position = _soundChannel ? _soundChannel->position() : _position;
        if (_soundChannel) _soundChannel->stop();
        dropChannel();
        return;
    }
    play(_position, _volume);
}

}  // namespace game
