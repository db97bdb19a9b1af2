#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
class Quad;
}  // namespace rt

namespace game {

// The tutorial's step view. For now the layer it appears on and the mask
// that blocks input while a step is being saved.
class NoobView {
public:
    // The tutorial layer of the game layer.
    static void initLay(std::shared_ptr<rt::DisplayObjectContainer> layer) { _layer = std::move(layer); }
    static const std::shared_ptr<rt::DisplayObjectContainer>& layer() { return _layer; }
    // Adds (true) or removes (false) a transparent mask over the whole stage
    // on the tutorial layer; nothing while there is no layer.
    static void showMask(bool on);
    static bool maskShown();
    static void resetForTests();

private:
    static inline std::shared_ptr<rt::DisplayObjectContainer> _layer;
    static inline std::shared_ptr<rt::Quad> _mask;
};

}  // namespace game
