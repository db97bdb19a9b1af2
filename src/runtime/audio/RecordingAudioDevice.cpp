/*
 * Keeps books instead of making sound. `play` hands out a voice, records the call and marks the
 * voice as sounding; `finish` takes the mark away and queues the voice for `takeFinished`, while
 * `stop` takes it away and records a stop. A voice therefore goes only one of the two ways.
 */
#include "runtime/audio/RecordingAudioDevice.h"

#include <stdexcept>
#include <utility>

namespace rt {

void RecordingAudioDevice::setClipLength(double lengthMs) {
    std::lock_guard lock(_decodeMutex);
    _clipLengthMs = lengthMs;
}

void RecordingAudioDevice::failDecoding(const std::string& path) {
    std::lock_guard lock(_decodeMutex);
    _failing.insert(path);
}

void RecordingAudioDevice::setPosition(uint64_t voice, double ms) {
    _positions[voice] = ms;
}

void RecordingAudioDevice::finish(uint64_t voice) {
    // Nothing is erased for a voice that is unknown, stopped or already finished, so an end is
    // queued once at most.
    if (_sounding.erase(voice)) _finished.push_back(voice);
}

void RecordingAudioDevice::finishAll() {
    // `sounding()` returns a copy, which matters because `finish` erases from the set.
    for (uint64_t voice : sounding()) finish(voice);
}

std::vector<std::string> RecordingAudioDevice::playedPaths() const {
    std::vector<std::string> paths;
    for (const auto& p : _plays) paths.push_back(p.path);
    return paths;
}

// Points into `_plays`, so a later `play` or `clearRecords` can invalidate it; null when there is
// no record.
const RecordingAudioDevice::Play* RecordingAudioDevice::playOf(uint64_t voice) const {
    for (auto it = _plays.rbegin(); it != _plays.rend(); ++it)
        if (it->voice == voice) return &*it;
    return nullptr;
}

// Sounding voices, positions and voice numbers carry on.
void RecordingAudioDevice::clearRecords() {
    _plays.clear();
    _stops.clear();
    _changes.clear();
}

std::shared_ptr<AudioClip> RecordingAudioDevice::decode(const std::string& path,
                                                        const std::vector<uint8_t>&) {
    std::lock_guard lock(_decodeMutex);
    if (_failing.count(path)) throw std::runtime_error("cannot decode " + path);
    return std::make_shared<AudioClip>(path, _clipLengthMs);
}

uint64_t RecordingAudioDevice::play(const std::shared_ptr<AudioClip>& clip, double startMs, int loops,
                                    double volume, double pan) {
    if (!_available || !clip) return 0;
    // With a limit of 2 and two voices sounding, the third gets 0 and leaves no record.
    if (_voiceLimit && _sounding.size() >= *_voiceLimit) return 0;
    uint64_t voice = _nextVoice++;
    _plays.push_back({voice, clip->path(), startMs, loops, volume, pan});
    _sounding.insert(voice);
    _positions[voice] = startMs;
    return voice;
}

void RecordingAudioDevice::stop(uint64_t voice) {
    if (_sounding.erase(voice)) _stops.push_back(voice);
}

void RecordingAudioDevice::setVolumePan(uint64_t voice, double volume, double pan) {
    if (_sounding.count(voice)) _changes.push_back({voice, volume, pan});
}

double RecordingAudioDevice::position(uint64_t voice) const {
    auto it = _positions.find(voice);
    return it == _positions.end() ? 0 : it->second;
}

std::vector<uint64_t> RecordingAudioDevice::takeFinished() {
    return std::exchange(_finished, {});
}

}  // namespace rt
