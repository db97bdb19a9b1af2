/*
 * Turns a JSON list of tunes into one MP3 per sound. Each entry's notes become 16-bit mono
 * samples, which the encoder compresses in memory before the file is written. Synthesis and
 * encoding share only SAMPLE_RATE, so a change to it moves both together. Any bad entry throws and
 * ends the run.
 */
#include "SoundFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "ContentFiles.h"

namespace sample {

std::vector<int16_t> SoundFiles::synthesize(const std::vector<std::pair<double, int>>& notes, double volume) {
    std::vector<int16_t> samples;
    const double peak = std::clamp(volume, 0.0, 1.0) * 20000;
    for (const auto& [frequency, ms] : notes) {
        // The upper limit also protects the product below: 22050 * 60000 is 1323000000, which
        // still fits a 32-bit int. A frequency of 0 passes, as it is a rest.
        if (frequency < 0 || ms <= 0 || ms > 60000)
            throw std::runtime_error("a note is a frequency and 1 to 60000 ms");
        const int count = SAMPLE_RATE * ms / 1000;
        // At most 220 samples (about 10 ms), but never over a quarter of the note: 10 ms gives 220
        // samples and a fade of 55.
        const int fade = std::min(count / 4, SAMPLE_RATE / 100);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / SAMPLE_RATE;
            double envelope = 1;
            if (i < fade) envelope = double(i) / fade;
            if (count - i < fade) envelope = double(count - i) / fade;
            // A tone with one soft overtone reads as an instrument rather than a test signal.
            const double wave = std::sin(2 * std::numbers::pi * frequency * t) +
                                0.3 * std::sin(4 * std::numbers::pi * frequency * t);
            // The two sines together stay within 1.3, so dividing by it keeps the sample within
            // the peak and inside int16_t.
            samples.push_back(int16_t(frequency > 0 ? peak * envelope * wave / 1.3 : 0));
        }
    }
    return samples;
}

std::vector<uint8_t> SoundFiles::encodeMp3(const std::vector<int16_t>& samples) {
    lame_global_flags* lame = lame_init();
    if (!lame) throw std::runtime_error("the MP3 encoder cannot start");
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 5);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder refuses its settings");
    }
    // The worst case the encoder documents: 1.25 x samples + 7200 bytes.
    std::vector<uint8_t> out(samples.size() * 5 / 4 + 7200);
    std::vector<int16_t> input = samples;
    // With one channel the encoder needs only the left buffer, so the same pointer serves for
    // both.
    int written =
        lame_encode_buffer(lame, input.data(), input.data(), int(input.size()), out.data(), int(out.size()));
    if (written < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder failed");
    }
    // The encoder holds back its last frames until the flush, which appends them behind the bytes
    // already written.
    int flushed = lame_encode_flush(lame, out.data() + written, int(out.size()) - written);
    lame_close(lame);
    if (flushed < 0) throw std::runtime_error("the MP3 encoder failed at the end");
    out.resize(size_t(written + flushed));
    return out;
}

void SoundFiles::build(const std::filesystem::path& source, const std::filesystem::path& outFolder) {
    Json sounds = ContentFiles::readJson(source);
    std::filesystem::create_directories(outFolder);
    for (const Json& sound : sounds.at("sounds")) {
        const std::string id = sound.at("id").get<std::string>();
        // The id becomes the file name, so digits alone also keep path separators out of it.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error("a sound id is a number: '" + id + "'");
        std::vector<std::pair<double, int>> notes;
        for (const Json& note : sound.at("notes"))
            notes.emplace_back(note.at(0).get<double>(), note.at(1).get<int>());
        std::vector<int16_t> samples = synthesize(notes, sound.value("volume", 0.5));
        if (samples.empty()) throw std::runtime_error("sound " + id + " has no notes");
        ContentFiles::writeBytes(outFolder / (id + ".mp3"), encodeMp3(samples));
    }
}

}  // namespace sample
