/*
 * Wraps one stretched picture whose width can be changed until `dispose` clears it; after that
 * `setLineWidth` does nothing.
 */
#include "game/customUI/others/Jline.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

Jline::Jline(double w, double h) {
    _line = addChild(engine::SkinAssets::s9("s9_line", w, h));
}

void Jline::setLineWidth(double value) {
    if (_line) _line->setWidth(value);
}

void Jline::dispose() {
    engine::BaseSprite::dispose();
    if (_line) _line->dispose();
    _line.reset();
}

}  // namespace game
