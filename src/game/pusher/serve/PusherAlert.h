#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class JAlert;
}

namespace game {

// The dialogs of the update pipeline: title `alert.title.hint`, on the top
// alert layer, replacing any standard dialog still open (whose handler then
// does not run). Before the dialogs are set up only the error line is
// written and nothing is returned.
class PusherAlert {
public:
    // The pressed button's flag, 0 for the close button.
    using Closed = std::function<void(uint32_t button)>;

    // One OK button; closing it in any way quits the app.
    static std::shared_ptr<engine::JAlert> showExit(const std::string& text);
    // The buttons `flags` with the handler.
    static std::shared_ptr<engine::JAlert> show(const std::string& text, uint32_t flags, Closed closed);
};

}  // namespace game
