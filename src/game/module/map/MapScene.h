#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class DelayedCall;
}

namespace game {

// What the map layer needs of a map scene until the scenes themselves are
// built: it "loads" on the registry's ticker one frame after it is made,
// then starts itself; every start fires the scene's event on the bus.
class MapScene : public engine::BaseSprite {
public:
    explicit MapScene(std::string startedEvent);
    ~MapScene() override;

    // Starts the scene's frame loop and fires its event.
    virtual void startMap();
    virtual void stopMap();
    bool running() const { return _running; }
    bool loaded() const { return _loaded; }

    void dispose() override;

protected:
    // Once, when the scene has laid out its map, before its first start.
    virtual void laidOut() {}

private:
    void loadedHandler();

    std::string _startedEvent;
    bool _running = false;
    bool _loaded = false;
    std::shared_ptr<rt::DelayedCall> _load;
};

}  // namespace game
