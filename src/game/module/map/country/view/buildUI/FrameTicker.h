#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Pools.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/anim/Juggler.h"

namespace game {

// Calls its function with each frame's seconds while it is on the registry's
// juggler; `stop` takes it off and forgets the function, so that no frame
// reaches a view after its disposal.
class FrameTicker : public rt::IAnimatable {
public:
    static std::shared_ptr<FrameTicker> start(std::function<void(double)> onFrame) {
        auto ticker = std::make_shared<FrameTicker>();
        ticker->_onFrame = std::move(onFrame);
        if (engine::Pools::juggler) engine::Pools::juggler->add(ticker);
        return ticker;
    }
    void stop() {
        _onFrame = {};
        if (engine::Pools::juggler) engine::Pools::juggler->remove(this);
    }
    void advanceTime(double seconds) override {
        if (_onFrame) _onFrame(seconds);
    }

private:
    std::function<void(double)> _onFrame;
};

}  // namespace game
