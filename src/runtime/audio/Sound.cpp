/*
 * Loads a file in the background and hands its clip to channels. `load` submits a job that reads
 * and decodes on the file worker and returns a completion, which calls `finishLoad` on the UI
 * thread. Until then `play` parks channels in `_waiting`; `finishLoad` starts or ends them before
 * it dispatches its event.
 */
#include "runtime/audio/Sound.h"

#include <stdexcept>

#include "runtime/app/Log.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"

namespace rt {

Sound::~Sound() {
    // Expires the weak pointer held by a load in flight, so its completion does nothing.
    _self.reset();
    for (auto& channel : _waiting) channel->stop();
}

bool Sound::fileExists(const std::string& path) {
    return !path.empty() && File::exists(path) && !File::isDirectory(path);
}

double Sound::length() const {
    return _clip ? _clip->lengthMs() : 0;
}

void Sound::load(const std::string& path) {
    if (_state != State::Empty) throw std::logic_error("Sound::load: a sound loads once");
    if (path.empty()) throw std::invalid_argument("Sound::load needs a path");
    _state = State::Loading;
    _url = path;
    std::weak_ptr<Sound*> self = _self;
    FileIo::submit([self, path,
                    device = AudioSystem::getInstance().device()]() mutable -> FileIo::Completion {
        std::shared_ptr<AudioClip> clip;
        std::string error;
        try {
            std::vector<uint8_t> bytes = File::readAll(path, kMaxFileBytes);
            // Without an output the clip stays null but no error is set, so the sound still counts
            // as loaded, with length 0.
            if (device->available()) clip = device->decode(path, bytes);
        } catch (const std::exception& e) {
            error = e.what();
            // `finishLoad` takes an empty text for success.
            if (error.empty()) error = "cannot load " + path;
        }
        // The device and the clip go back to the UI thread with the result.
        return
            [self, device = std::move(device), clip = std::move(clip), error = std::move(error)]() mutable {
                if (auto sound = self.lock()) (*sound)->finishLoad(std::move(clip), std::move(error));
            };
    });
}

void Sound::finishLoad(std::shared_ptr<AudioClip> clip, std::string error) {
    std::vector<std::shared_ptr<SoundChannel>> waiting = std::exchange(_waiting, {});
    if (!error.empty()) {
        _state = State::Failed;
        for (auto& channel : waiting) channel->end(channel->_startMs);
        dispatchEventWith("ioError", false, error);
        return;
    }
    _state = State::Loaded;
    _clip = std::move(clip);
    for (auto& channel : waiting)
        if (channel->playing()) channel->start(_clip);
    dispatchEventWith("complete");
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pan) {
    if (_state == State::Empty || _state == State::Failed) return nullptr;
    // Checked while loading too, so no channel waits for a sound that cannot be heard.
    if (!AudioSystem::getInstance().device()->available()) return nullptr;
    std::shared_ptr<SoundChannel> channel(new SoundChannel(startMs, loops, volume, pan));
    if (_state == State::Loading) {
        _waiting.push_back(channel);
        return channel;
    }
    if (!channel->start(_clip)) return nullptr;
    return channel;
}

}  // namespace rt
