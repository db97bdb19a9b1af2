#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// A layer of the home city that keeps to its own pictures: the map hands it
// no cells, it has nothing to do each frame and keeps the order in which its
// children were added. It listens to the bus while it lives.
class CityLayerBase : public engine::BaseSpriteWith<engine::IIsoLayer> {
public:
    void setData(const std::vector<uint32_t>&) override {}
    void update() override {}
    bool isSort() const override { return false; }
    void dispose() override {
        _listeners.clear();
        engine::BaseSpriteWith<engine::IIsoLayer>::dispose();
    }

protected:
    // Listens to `type` on the bus until the layer is disposed; nothing without a bus.
    void listen(const std::string& type, std::function<void(rt::Event&)> handler);

private:
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
