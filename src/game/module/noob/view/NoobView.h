#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/geom/Rectangle.h"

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

    // The highlight of a step's control, a rectangle of the stage: with a
    // style a framed hole, without one a diamond frame; `showArrow` points
    // at it without a frame, in one of the pointer forms. For now they keep
    // what they were asked to show; the highlight itself comes with the
    // tutorial's views.
    static void showArrowRect(const rt::Rectangle& rect, std::optional<std::string> style = std::nullopt);
    static void showArrow(const rt::Rectangle& rect, int form);
    static void hideArrowRect();
    // The rectangle highlighted now, if any.
    static const std::optional<rt::Rectangle>& arrowRect() { return _arrowRect; }
    static void resetForTests();

private:
    static inline std::shared_ptr<rt::DisplayObjectContainer> _layer;
    static inline std::shared_ptr<rt::Quad> _mask;
    static inline std::optional<rt::Rectangle> _arrowRect;
};

}  // namespace game
