#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Decoded sound data, made by one device and played only by it.
class AudioClip {
public:
    AudioClip(std::string path, double lengthMs) : _path(std::move(path)), _lengthMs(lengthMs) {}
    virtual ~AudioClip() = default;
    const std::string& path() const { return _path; }
    double lengthMs() const { return _lengthMs; }

private:
    std::string _path;
    double _lengthMs;
};

// Where sounds are played: the SDL_mixer device, or a recording stand-in in
// tests. Voices are numbered from 1; 0 means no voice.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // False when no audio output could be opened; sounds then stay silent.
    virtual bool available() const = 0;
    // Decodes a sound file. Runs on the file worker thread, so it touches no
    // shared state without a lock; throws std::runtime_error on bad data.
    virtual std::shared_ptr<AudioClip> decode(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    // Starts a voice; 0 when no free voice is left or nothing can sound.
    // `loops` repeats after the first play; `volume` 0..1; `pan` -1 (left) .. 1 (right).
    virtual uint64_t play(const std::shared_ptr<AudioClip>& clip, double startMs, int loops, double volume,
                          double pan) = 0;
    // Ends a voice; it is then not reported as finished.
    virtual void stop(uint64_t voice) = 0;
    virtual void setVolumePan(uint64_t voice, double volume, double pan) = 0;
    // Milliseconds into the clip.
    virtual double position(uint64_t voice) const = 0;
    // Voices that reached their end since the last call.
    virtual std::vector<uint64_t> takeFinished() = 0;
};

}  // namespace rt
