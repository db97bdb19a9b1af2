#include "game/sound/SoundManager.h"

#include "game/common/SettingLogic.h"
#include "game/common/SettingType.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/sound/AudioEngine.h"
#include "game/sound/SetupData.h"
#include "runtime/app/Log.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/io/File.h"

namespace game {
namespace {

std::unique_ptr<SoundManager>& slot() {
    static std::unique_ptr<SoundManager> instance;
    return instance;
}

// Effects sound fully to one side or the other, or centred.
double sidePan(double pan) {
    if (pan < 0) return -0.95;
    if (pan > 0) return 0.95;
    return 0;
}

}  // namespace

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() {
    stopTrack(_sceneSound);
    stopTrack(_runSound);
    for (Effect& effect : _effects)
        if (effect.channel) effect.channel->stop();
}

SoundManager& SoundManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new SoundManager());
    return *instance;
}

void SoundManager::resetForTests() {
    slot().reset();
    SetupData::resetForTests();
}

std::string SoundManager::pathOf(const std::string& id) {
    return AssetsPathConfig::SOUND_PATH + id + ".mp3";
}

void SoundManager::stopTrack(std::unique_ptr<AudioEngine>& track) {
    if (!track) return;
    track->stop();
    track.reset();
}

void SoundManager::openSceneSound(const std::string& url) {
    if (!SettingLogic::getInstance().getOpen(SettingType::MUSICOPEN2)) return;
    _sceneId = url;
    _sceneUrl = pathOf(url);
    stopTrack(_sceneSound);
    // In the background the track is only remembered: the foreground starts it.
    if (!SetupData::isBgSound || !_enanble) return;
    // A fresh install has no music until its package is unpacked; it starts then (`restartRememberedMusic`).
    if (!rt::File::exists(_sceneUrl)) return;
    _sceneSound = std::make_unique<AudioEngine>(_sceneUrl);
    // Scene music loops without a gap.
    _sceneSound->isDelayFlag = false;
    _sceneSound->play(0, _sceneSoundVolume);
}

void SoundManager::closeSceneSound() {
    stopTrack(_sceneSound);
}

void SoundManager::restartRememberedMusic() {
    stopTrack(_sceneSound);
    if (_sceneId.empty()) return;
    // The assets may have moved since (an unpacked package).
    _sceneUrl = pathOf(_sceneId);
    _sceneSound = std::make_unique<AudioEngine>(_sceneUrl);
    _sceneSound->play(0, _sceneSoundVolume);
}

void SoundManager::setEnanble(bool value) {
    _enanble = value;
    if (value && SetupData::isBgSound)
        restartRememberedMusic();
    else
        stopTrack(_sceneSound);
}

void SoundManager::setSceneSoundSwitch(bool value) {
    SetupData::isBgSound = value;
    if (!_ifFirst && value == _sceneSoundSwitch) return;
    _ifFirst = false;
    _sceneSoundSwitch = value;
    // The player's switch is logged, so that a run shows the music stop and start again.
    if (value) {
        restartRememberedMusic();
        rt::trace(_sceneUrl.empty() ? "no scene music to start again"
                                    : "the scene music starts again: " + _sceneUrl);
    } else {
        stopTrack(_sceneSound);
        rt::trace("the scene music stops");
    }
}

void SoundManager::setSceneSoundVolume(double value) {
    if (value == _sceneSoundVolume) return;
    _sceneSoundVolume = value;
    if (_sceneSound) _sceneSound->setVolume(value);
}

void SoundManager::setSkillSoundVolume(double value) {
    if (value != _skillSoundVolume) _skillSoundVolume = value;
}

void SoundManager::playSound(const std::string& name, double pan) {
    if (!SettingLogic::getInstance().getOpen(SettingType::MUSICOPEN1) || !_enanble) return;
    const std::string path = pathOf(name);
    if (!rt::Sound::fileExists(path)) {
        rt::trace("sound no config ****:" + path);
        return;
    }
    // Effects are loaded anew each time and each sounds on a channel of its own.
    auto sound = std::make_shared<rt::Sound>();
    sound->load(path);
    auto channel = sound->play(0, 0, _skillSoundVolume, sidePan(pan));
    if (!channel) return;
    auto it = _effects.insert(_effects.end(), Effect{sound, channel, {}, {}, {}});
    it->ended = channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [this, it](rt::Event&) {
        it->channel->stop();
        dropEffect(it);
    });
    // A voice asked for while loading may not be free once the sound is there.
    it->loaded = sound->addEventListener("complete", [this, it](rt::Event&) {
        if (!it->channel->playing()) dropEffect(it);
    });
    it->failed = sound->addEventListener("ioError", [this, it, path](rt::Event&) {
        rt::traceError(path + " load IO error");
        dropEffect(it);
    });
}

void SoundManager::dropEffect(std::list<Effect>::iterator effect) {
    _effects.erase(effect);
}

void SoundManager::openRunSound(const std::string& url) {
    if (!_enanble || !SetupData::isSound) return;
    stopTrack(_runSound);
    _runSound = std::make_unique<AudioEngine>(pathOf(url));
    _runSound->isDelayFlag = false;
    _runSound->play(0, _skillSoundVolume);
}

void SoundManager::closeRunSound() {
    stopTrack(_runSound);
}

}  // namespace game
