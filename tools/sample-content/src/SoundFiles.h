#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sample {

// The game's music and sounds, generated from `sound/sounds.json`: each
// entry names a sound id and a tune of notes ([frequency in Hz, length in
// ms], 0 Hz a rest), written as `<id>.mp3` (mono, 22050 Hz, MPEG layer III).
class SoundFiles {
public:
    static constexpr int SAMPLE_RATE = 22050;

    static void build(const std::filesystem::path& source, const std::filesystem::path& outFolder);
    // The tune's samples, each note faded in and out so that notes do not click.
    static std::vector<int16_t> synthesize(const std::vector<std::pair<double, int>>& notes, double volume);
    static std::vector<uint8_t> encodeMp3(const std::vector<int16_t>& samples);
};

}  // namespace sample
