#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace game {

// The tutorial's step view. For now only the layer it appears on.
class NoobView {
public:
    // The tutorial layer of the game layer.
    static void initLay(std::shared_ptr<rt::DisplayObjectContainer> layer) { _layer = std::move(layer); }
    static const std::shared_ptr<rt::DisplayObjectContainer>& layer() { return _layer; }
    static void resetForTests() { _layer.reset(); }

private:
    static inline std::shared_ptr<rt::DisplayObjectContainer> _layer;
};

}  // namespace game
