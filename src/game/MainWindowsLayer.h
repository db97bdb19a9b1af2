#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class DelayedCall;
class Scale9Image;
class Tween;
}  // namespace rt

namespace game {

// The window layer of the game layer: the parent of the full-screen panels
// and, above them, the city-warning flash. While marches head for the city
// the flash pulses (four fades of 0.5 s, 2 s in all) and rests 3 s, again
// and again, until it is stopped; it is red ("s9_atkEffect") when one of
// them scouts, collects, occupies or rallies, else blue ("s9_refeinEffect"),
// and drawn only while the home city is the current map.
class MainWindowsLayer : public engine::BaseSprite {
public:
    static constexpr const char* ATTACK_IMAGE = "s9_atkEffect";
    static constexpr const char* REINFORCE_IMAGE = "s9_refeinEffect";
    static constexpr const char* STOP = "stop";
    static constexpr double FADE_TIME = 0.5;
    static constexpr int FADES = 4;
    static constexpr double PAUSE_TIME = 3;
    // The debug logout key (Q), and two keys that are caught and do nothing.
    static constexpr uint32_t KEY_LOGOUT = 81;
    static constexpr uint32_t KEY_A = 65;
    static constexpr uint32_t KEY_X = 88;

    // Parent of the panel stack; the debug logout key with the debug switch
    // on; the warning handler.
    void initialize() override;
    ~MainWindowsLayer() override;

    // What the debug logout key does (the channel user logs out).
    void setLogoutKeyHandler(std::function<void()> handler) { _logoutKey = std::move(handler); }

    // "city_warnning": "stop", or a march record.
    void onWarning(const std::any& value);

    // The warning image, once made; it stays after a stop for the next start.
    const std::shared_ptr<rt::Scale9Image>& warnImage() const { return _warnImage; }
    const std::string& warnName() const { return _warnName; }
    bool pulsing() const { return _pulsing; }
    bool stopped() const { return _stop; }

    void dispose() override;

private:
    void startFlash(bool attack);
    void pulse();
    void pulseEnded();
    void stopFlash();
    void cancelPause();

    bool _stop = true;
    bool _pulsing = false;
    bool _ignoreNext = false;
    std::string _warnName;
    std::shared_ptr<rt::Scale9Image> _warnImage;
    std::shared_ptr<rt::Tween> _tween;
    std::shared_ptr<rt::DelayedCall> _pause;
    std::function<void()> _logoutKey;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
