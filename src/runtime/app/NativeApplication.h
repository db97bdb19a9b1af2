#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// "keyDown" of the native application; a listener may cancel the platform's
// default action (leaving the app, for the back key on phones).
class NativeKeyEvent : public Event {
public:
    explicit NativeKeyEvent(uint32_t keyCode) : Event("keyDown"), _keyCode(keyCode) {}
    uint32_t keyCode() const { return _keyCode; }
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    uint32_t _keyCode;
    bool _defaultPrevented = false;
};

// The running application as the platform sees it: lifecycle events
// ("activate", "deactivate", "exiting", "keyDown"), the keep-awake switch,
// the application descriptor and the request to quit. The app loop feeds it
// through the notify calls; the game listens.
class NativeApplication : public EventDispatcher {
public:
    // The Android back key; Escape maps to it on the desktop.
    static constexpr uint32_t BACK_KEY = 16777238;
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view KEEP_AWAKE = "keepAwake";
    // The descriptor file looked for in the app folder.
    static constexpr std::string_view DESCRIPTOR_FILE = "application.xml";

    static NativeApplication& getInstance();
    // A fresh state; listeners are dropped.
    static void resetForTests();

    // From the app loop. Activation events are dispatched on changes only.
    void notifyActivate();
    void notifyDeactivate();
    void notifyExiting();
    // Dispatches "keyDown"; true when a listener cancelled the default action.
    bool notifyKeyDown(uint32_t keyCode);
    // The key code of a desktop key (an SDL key code): Escape and the
    // system back key give BACK_KEY, letters their capital's code; the rest
    // pass unchanged.
    static uint32_t keyCodeFromDesktop(int32_t sdlKeyCode);

    // True between "activate" and "deactivate"; false before the first activation.
    bool active() const { return _active; }

    // NORMAL or KEEP_AWAKE; keeping awake holds off the screen saver.
    const std::string& systemIdleMode() const { return _systemIdleMode; }
    void setSystemIdleMode(std::string_view mode);

    // Whether closing the last window ends the app (default true).
    bool autoExit() const { return _autoExit; }
    void setAutoExit(bool on) { _autoExit = on; }

    // The application descriptor, an XML text with id, name, versionNumber
    // and description.
    const std::string& applicationDescriptor() const { return _descriptor; }
    static std::string_view builtInDescriptor();
    // Uses DESCRIPTOR_FILE of `appFolder` when it exists; a file that cannot
    // be read or is no XML document is refused with an "[ERROR] " line and
    // the descriptor stays as it was. True when the file was taken.
    bool loadApplicationDescriptor(const std::filesystem::path& appFolder);

    // Opens an address in the system browser or store. On the desktop with a
    // window the system's browser opens it; every address asked for is also
    // logged and kept, so that a headless run (which opens nothing) and its
    // driver can read what the client asked for.
    void navigateToURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    // Asks the app loop to stop at the end of the frame.
    void exit(int code = 0);
    bool exitRequested() const { return _exitRequested; }
    int exitCode() const { return _exitCode; }

private:
    NativeApplication();
    void applyIdleMode();

    bool _active = false;
    std::string _systemIdleMode{NORMAL};
    bool _autoExit = true;
    std::string _descriptor;
    bool _exitRequested = false;
    int _exitCode = 0;
    std::vector<std::string> _openedUrls;
};

}  // namespace rt
