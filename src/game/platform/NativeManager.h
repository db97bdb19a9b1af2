#pragma once

#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace game {

// Ties the app to the device's lifecycle on phones and tablets: the screen
// stays awake and sound plays while the app is in front; in the background
// the device may sleep and sound is off; the channel SDK hears of both; the
// Android back key opens the channel's exit dialog. A desktop build installs
// nothing and stays active.
class NativeManager {
public:
    static NativeManager& getInstance();
    static void resetForTests();

    // Installs the lifecycle handlers on ARM devices; once, when the UI pack has loaded.
    void setup();
    // False while the app is in the background.
    bool activate() const { return _active; }
    // A dialog on the alert layer with `message` and OK, which ends the
    // channel SDK without asking and quits; closing it otherwise does nothing.
    void exit(const std::string& message);

private:
    NativeManager() = default;
    void onActivate();
    void onDeactivate();
    void onKeyDown(rt::Event& event);

    bool _active = true;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
