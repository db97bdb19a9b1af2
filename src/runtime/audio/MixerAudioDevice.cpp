/*
 * Plays decoded clips over SDL_mixer, one mixer channel per voice. `play` claims a channel in
 * `_channelVoice`, starts a view into the clip's samples and files the voice in `_voices`; when
 * the channel ends, the mixer's callback moves the id to `_finished`, and `takeFinished` then
 * frees the voice. `_mutex` guards `_channelVoice` and `_finished` and is not held across a Mix_
 * call, because the callback takes it while the audio device is already locked.
 */
#include "runtime/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "runtime/app/Log.h"

namespace rt {
namespace {

// SDL_mixer's end callback carries no user pointer, so the static `channelFinished` finds the
// device here.
std::atomic<MixerAudioDevice*> g_openDevice{nullptr};

class MixerClip : public AudioClip {
public:
    MixerClip(std::string path, double lengthMs, Mix_Chunk* chunk)
        : AudioClip(std::move(path), lengthMs), chunk(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
};

// Lowers only the side the pan moves away from: pan 0.5 gives left 128 and right 255, and pan 0
// leaves both at 255.
uint8_t panLevel(double pan, bool left) {
    double p = std::clamp(pan, -1.0, 1.0);
    double level = left ? (p > 0 ? 1 - p : 1.0) : (p < 0 ? 1 + p : 1.0);
    return static_cast<uint8_t>(std::lround(level * 255));
}

// Scales to SDL_mixer's range, which ends at 128: 0.25 gives 32.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerAudioDevice::Voice {
    int channel = -1;
    std::shared_ptr<AudioClip> clip;
    Mix_Chunk* view = nullptr;  // the clip's samples from the start position on
    double startMs = 0;
    // Bytes the mixer has taken from this voice; written on the mixer thread.
    std::shared_ptr<std::atomic<uint64_t>> mixedBytes = std::make_shared<std::atomic<uint64_t>>(0);
};

MixerAudioDevice::MixerAudioDevice() {
    if (g_openDevice.load()) throw std::logic_error("an SDL_mixer audio device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        traceErrorf("no audio device: {}", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        traceErrorf("no audio device: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    // Integer division: 16-bit stereo has 4 bytes a frame, so 44100 Hz gives 4 * 44100 / 1000 =
    // 176. Clip lengths, start offsets and positions all use this same number and so agree with
    // each other.
    _bytesPerMs = _frameBytes * frequency / 1000;
    Mix_AllocateChannels(kVoices);
    // Stored before the callback is registered, so that the callback finds the device.
    g_openDevice.store(this);
    Mix_ChannelFinished(&MixerAudioDevice::channelFinished);
    _open = true;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!_open) return;
    {
        std::lock_guard lock(_mutex);
        // With no voice left in the table, the end callbacks set off by the halt below report
        // nothing.
        std::fill(std::begin(_channelVoice), std::end(_channelVoice), 0);
    }
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [id, voice] : _voices) release(*voice);
    _voices.clear();
    g_openDevice.store(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioDevice::decode(const std::string& path,
                                                    const std::vector<uint8_t>& bytes) {
    if (!_open) return nullptr;
    // SDL keeps its error text per thread; on a thread SDL did not make
    // (the file worker) nobody else frees it.
    struct ThreadStateCleanup {
        bool foreign;
        ~ThreadStateCleanup() {
            if (foreign) SDL_TLSCleanup();
        }
    } cleanup{std::this_thread::get_id() != _openingThread};
    if (bytes.empty()) throw std::runtime_error("empty sound file " + path);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) throw std::runtime_error(SDL_GetError());
    // The 1 lets SDL_mixer close `source` on success and on failure. The chunk has its own
    // samples, so `bytes` is needed only during this call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) throw std::runtime_error("cannot decode " + path + ": " + std::string(Mix_GetError()));
    // `alen` counts bytes in the output format: 176000 bytes at 176 per millisecond are 1000 ms.
    double lengthMs = _bytesPerMs > 0 ? static_cast<double>(chunk->alen) / _bytesPerMs : 0;
    return std::make_shared<MixerClip>(path, lengthMs, chunk);
}

uint64_t MixerAudioDevice::play(const std::shared_ptr<AudioClip>& clip, double startMs, int loops,
                                double volume, double pan) {
    // A clip made by another kind of device fails this cast and gets voice 0.
    auto* mixerClip = dynamic_cast<MixerClip*>(clip.get());
    if (!_open || !mixerClip) return 0;
    Mix_Chunk* whole = mixerClip->chunk;
    // Start on a whole frame; a start at or past the end plays nothing.
    uint64_t offset = static_cast<uint64_t>(std::max(0.0, startMs) * _bytesPerMs);
    // Starting inside a frame would mix up left and right. At 176 bytes per ms and 4 per frame,
    // 10.02 ms gives byte 1763, rounded down to 1760.
    offset -= offset % static_cast<uint64_t>(_frameBytes);
    if (offset >= whole->alen) return 0;

    auto voice = std::make_shared<Voice>();
    voice->clip = clip;
    voice->startMs = startMs;
    // Numbers are not reused, even when no channel is found below, so an old id cannot come to
    // mean a newer voice.
    const uint64_t id = _nextVoice++;
    {
        // The channel is taken before it starts, so an end reported at once is not lost.
        std::lock_guard lock(_mutex);
        for (int c = 0; c < kVoices; ++c)
            if (_channelVoice[c] == 0) {
                voice->channel = c;
                _channelVoice[c] = id;
                break;
            }
    }
    if (voice->channel < 0) return 0;
    voice->view = Mix_QuickLoad_RAW(whole->abuf + offset, static_cast<Uint32>(whole->alen - offset));
    // The effect gets its own shared pointer to the counter, so the mixer thread can go on
    // counting whatever happens to the Voice.
    auto* counter = new std::shared_ptr<std::atomic<uint64_t>>(voice->mixedBytes);
    bool started = voice->view && Mix_RegisterEffect(voice->channel, &MixerAudioDevice::countMixedBytes,
                                                     &MixerAudioDevice::releaseCounter, counter) != 0;
    // Without a registered effect nobody would call `releaseCounter`; once registered, the pointer
    // belongs to the effect.
    if (!started) delete counter;
    if (started) {
        // Volume and pan are set before the start, so the first samples already have them.
        Mix_Volume(voice->channel, mixVolume(volume));
        Mix_SetPanning(voice->channel, panLevel(pan, true), panLevel(pan, false));
        // SDL_mixer repeats without end on -1, hence the lower bound; 2 loops sound three times.
        started = Mix_PlayChannel(voice->channel, voice->view, std::max(0, loops)) >= 0;
    }
    if (!started) {
        {
            std::lock_guard lock(_mutex);
            _channelVoice[voice->channel] = 0;
        }
        // This also runs `releaseCounter`, if the counter was registered.
        Mix_UnregisterAllEffects(voice->channel);
        release(*voice);
        return 0;
    }
    _voices.emplace(id, std::move(voice));
    return id;
}

void MixerAudioDevice::stop(uint64_t id) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    // Holds the view and the clip until the mixer has let go of them in Mix_HaltChannel.
    std::shared_ptr<Voice> voice = it->second;
    _voices.erase(it);
    {
        std::lock_guard lock(_mutex);
        // The claim is given up before the halt, so that the halt is not reported as an end of
        // this voice.
        if (_channelVoice[voice->channel] == id) _channelVoice[voice->channel] = 0;
        // The sound may have run out just before; an end already queued is withdrawn.
        _finished.erase(std::remove(_finished.begin(), _finished.end(), id), _finished.end());
    }
    Mix_HaltChannel(voice->channel);
    release(*voice);
}

void MixerAudioDevice::setVolumePan(uint64_t id, double volume, double pan) {
    auto it = _voices.find(id);
    if (it == _voices.end()) return;
    Mix_Volume(it->second->channel, mixVolume(volume));
    Mix_SetPanning(it->second->channel, panLevel(pan, true), panLevel(pan, false));
}

double MixerAudioDevice::position(uint64_t id) const {
    auto it = _voices.find(id);
    if (it == _voices.end() || _bytesPerMs == 0) return 0;
    const Voice& voice = *it->second;
    // With a 1000 ms clip started at 200, the span is 800; after 1000 ms of mixed sound the
    // position is 200 + 1000 mod 800 = 400.
    const double played = static_cast<double>(voice.mixedBytes->load()) / _bytesPerMs;
    const double span = voice.clip->lengthMs() - voice.startMs;
    // Loops start again from the start position.
    return voice.startMs + (span > 0 ? std::fmod(played, span) : 0);
}

std::vector<uint64_t> MixerAudioDevice::takeFinished() {
    std::vector<uint64_t> finished;
    {
        std::lock_guard lock(_mutex);
        // Swapped out so that the voices are freed without `_mutex`: Mix_FreeChunk takes the audio
        // lock, which the callback already holds when it waits for `_mutex`, and the two could
        // deadlock.
        finished.swap(_finished);
    }
    for (uint64_t id : finished) {
        auto it = _voices.find(id);
        if (it == _voices.end()) continue;
        release(*it->second);
        _voices.erase(it);
    }
    return finished;
}

void MixerAudioDevice::release(Voice& voice) {
    // The view only borrows its samples, so this frees just the chunk around them. The clip that
    // owns them goes afterwards.
    if (voice.view) Mix_FreeChunk(voice.view);
    voice.view = nullptr;
    voice.clip.reset();
}

// Called by SDL_mixer, on the mixer thread or within Mix_HaltChannel, with
// the audio device locked: only bookkeeping here.
void MixerAudioDevice::channelFinished(int channel) {
    if (MixerAudioDevice* device = g_openDevice.load()) device->onChannelFinished(channel);
}

void MixerAudioDevice::onChannelFinished(int channel) {
    if (channel < 0 || channel >= kVoices) return;
    std::lock_guard lock(_mutex);
    // The voice was stopped or the device is closing, so there is no end to report.
    if (_channelVoice[channel] == 0) return;
    _finished.push_back(_channelVoice[channel]);
    _channelVoice[channel] = 0;
}

// An effect that leaves the samples as they are and adds up the length of each block, from which
// `position` is worked out.
void MixerAudioDevice::countMixedBytes(int, void*, int length, void* counter) {
    (*static_cast<std::shared_ptr<std::atomic<uint64_t>>*>(counter))
        ->fetch_add(static_cast<uint64_t>(length));
}

// Called by SDL_mixer when it drops the effect; the voice still has its own reference to the
// counter.
void MixerAudioDevice::releaseCounter(int, void* counter) {
    delete static_cast<std::shared_ptr<std::atomic<uint64_t>>*>(counter);
}

}  // namespace rt
