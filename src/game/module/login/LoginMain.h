#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sprite;
}

namespace game {

// The login scene controller: the start button, the notice band along the
// bottom edge and, while the sign-in road runs, the bus handlers that chain
// its steps. The game root makes one per process and hides it, never
// releases it, once the city has arrived.
class LoginMain : public engine::BaseSprite {
public:
    using StatusCallback = std::function<void(const std::string&)>;

    LoginMain();
    ~LoginMain() override;

    // Makes the notice band; the root lifts the loading gauge above it by its height.
    void initGameHint();
    // The notice band; null before initGameHint.
    const std::shared_ptr<rt::Sprite>& hint() const { return _hint; }

    // Registers the bus handlers, starts the login music, hands the channel
    // adapter the start button's show/hide function and shows the start
    // button. Called again each time the root shows the login screen.
    void initialize() override;
    // The status callback: every status text of the road goes through it. None set: statuses are dropped.
    void setCallBack(StatusCallback callback) { _callBack = std::move(callback); }

    // Registering twice keeps one registration.
    void addListers();
    void removeListers();

    void dispose() override;

private:
    std::shared_ptr<rt::Sprite> _hint;
    StatusCallback _callBack;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
