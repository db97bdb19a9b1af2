#pragma once

#include <list>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace game {

class AudioEngine;

// Plays the scene music, the looping effect and one-off sound effects, each
// named by its sound id, as the stored switches and the foreground allow.
class SoundManager {
public:
    static constexpr double DEFAULT_VOLUME = 0.6;

    static SoundManager& getInstance();
    // Stops everything and returns to the defaults (tests).
    static void resetForTests();

    // Makes the track the scene music, from its beginning, when music is on;
    // in the background it is remembered and starts with the foreground.
    void openSceneSound(const std::string& url);
    void closeSceneSound();
    // Plays an effect once; a negative pan sounds left, a positive one right.
    void playSound(const std::string& name, double pan = 0);
    void openRunSound(const std::string& url);
    void closeRunSound();

    // The application is in the foreground.
    bool enanble() const { return _enanble; }
    void setEnanble(bool value);
    bool sceneSoundSwitch() const { return _sceneSoundSwitch; }
    void setSceneSoundSwitch(bool value);
    double sceneSoundVolume() const { return _sceneSoundVolume; }
    void setSceneSoundVolume(double value);
    double skillSoundVolume() const { return _skillSoundVolume; }
    void setSkillSoundVolume(double value);
    bool skillSoundSwitch() const { return _skillSoundSwitch; }
    void setSkillSoundSwitch(bool value) { _skillSoundSwitch = value; }

    // The path of the last music asked for while music was on; "" before.
    const std::string& sceneUrl() const { return _sceneUrl; }
    // The scene music asked for last, by its id.
    const std::string& sceneId() const { return _sceneId; }
    AudioEngine* sceneSound() const { return _sceneSound.get(); }
    AudioEngine* runSound() const { return _runSound.get(); }
    // Effects loading or sounding.
    size_t effectCount() const { return _effects.size(); }

    // The file of a sound id.
    static std::string pathOf(const std::string& id);

    ~SoundManager();

private:
    struct Effect {
        std::shared_ptr<rt::Sound> sound;
        std::shared_ptr<rt::SoundChannel> channel;
        rt::ScopedListener loaded;
        rt::ScopedListener failed;
        rt::ScopedListener ended;
    };

    SoundManager();
    static void stopTrack(std::unique_ptr<AudioEngine>& track);
    // A new music track on the remembered path, replaying after a pause.
    void restartRememberedMusic();
    void dropEffect(std::list<Effect>::iterator effect);

    bool _enanble = true;
    std::unique_ptr<AudioEngine> _sceneSound;
    std::string _sceneUrl;
    std::string _sceneId;
    double _sceneSoundVolume = DEFAULT_VOLUME;
    double _skillSoundVolume = DEFAULT_VOLUME;
    bool _sceneSoundSwitch = true;
    bool _skillSoundSwitch = true;
    std::unique_ptr<AudioEngine> _runSound;
    bool _ifFirst = true;
    std::list<Effect> _effects;
};

}  // namespace game
