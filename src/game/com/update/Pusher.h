#pragma once

#include <memory>
#include <string>

namespace game {

class DrevPusher;

// The one shared wrapper of the update and push extension; the extension's
// context is opened at its first use.
class Pusher {
public:
    static Pusher& getInstance();
    static void resetForTests();

    DrevPusher& sdk() { return *drevSdk; }
    // "ane_init".
    void init();
    // "ane_stopServer".
    void close();
    // A local notification ("ane_push").
    void notification(const std::string& title, const std::string& message = "");

private:
    Pusher();
    std::unique_ptr<DrevPusher> drevSdk;
};

}  // namespace game
