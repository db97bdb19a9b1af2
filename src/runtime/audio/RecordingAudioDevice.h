#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"

namespace rt {

// A stand-in audio device for tests of the game's sound logic: it decodes
// nothing, records which files were played, stopped and changed, and ends
// voices when the test says so.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Play {
        uint64_t voice;
        std::string path;
        double startMs;
        int loops;
        double volume;
        double pan;
    };
    struct Change {
        uint64_t voice;
        double volume;
        double pan;
    };

    // Scripting.
    void setAvailable(bool available) { _available = available; }
    // The length of clips decoded from now on (1000 ms unless set).
    void setClipLength(double lengthMs);
    // Paths whose decoding fails, as a damaged file would.
    void failDecoding(const std::string& path);
    // At most this many voices at once; unlimited unless set.
    void setVoiceLimit(std::optional<size_t> limit) { _voiceLimit = limit; }
    void setPosition(uint64_t voice, double ms);
    // Ends a voice as if its sound ran out; reported at the next poll.
    void finish(uint64_t voice);
    void finishAll();

    // Records.
    const std::vector<Play>& plays() const { return _plays; }
    std::vector<std::string> playedPaths() const;
    const std::vector<uint64_t>& stops() const { return _stops; }
    const std::vector<Change>& changes() const { return _changes; }
    std::vector<uint64_t> sounding() const { return {_sounding.begin(), _sounding.end()}; }
    // The last play of a voice.
    const Play* playOf(uint64_t voice) const;
    void clearRecords();

    // AudioDevice.
    bool available() const override { return _available; }
    std::shared_ptr<AudioClip> decode(const std::string& path, const std::vector<uint8_t>& bytes) override;
    uint64_t play(const std::shared_ptr<AudioClip>& clip, double startMs, int loops, double volume,
                  double pan) override;
    void stop(uint64_t voice) override;
    void setVolumePan(uint64_t voice, double volume, double pan) override;
    double position(uint64_t voice) const override;
    std::vector<uint64_t> takeFinished() override;

private:
    bool _available = true;
    std::optional<size_t> _voiceLimit;
    uint64_t _nextVoice = 1;
    std::vector<Play> _plays;
    std::vector<uint64_t> _stops;
    std::vector<Change> _changes;
    std::set<uint64_t> _sounding;
    std::map<uint64_t, double> _positions;
    std::vector<uint64_t> _finished;
    // Read by `decode` on the worker thread.
    mutable std::mutex _decodeMutex;
    double _clipLengthMs = 1000;
    std::set<std::string> _failing;
};

}  // namespace rt
