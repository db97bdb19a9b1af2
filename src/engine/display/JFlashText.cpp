/*
 * Switches a text's colour by juggler time: start joins the juggler, advanceTime adds up the time,
 * and stop or dispose leaves it again.
 */
#include "engine/display/JFlashText.h"

#include "engine/configs/StageConstants.h"
#include "runtime/anim/Juggler.h"

namespace engine {

JFlashText::JFlashText(double width, double height, const std::string& text, uint32_t color, bool bold)
    : JTextField(width, height, text, color, bold) {}

void JFlashText::start() {
    if (_starting || isDisposed()) return;
    _starting = true;
    std::shared_ptr<rt::Juggler> juggler = StageConstants::frameJuggler();
    // Remembered so that stop leaves the juggler joined here, even if StageConstants hands out
    // another by then.
    _juggler = juggler;
    if (juggler) juggler->add(std::static_pointer_cast<JFlashText>(shared_from_this()));
}

void JFlashText::stop() {
    _starting = false;
    if (auto juggler = _juggler.lock()) juggler->remove(static_cast<rt::IAnimatable*>(this));
    _juggler.reset();
    _passTime = 0;
}

void JFlashText::advanceTime(double time) {
    _passTime += time;
    if (_passTime < speed) return;
    _passTime = 0;
    // At speed 0.5, steps of 0.2 s switch on the third. A colour that is neither of the two
    // becomes defuaultColor first.
    setColor(color() == defuaultColor ? flashColor : defuaultColor);
}

void JFlashText::dispose() {
    if (isDisposed()) return;
    stop();
    JTextField::dispose();
}

}  // namespace engine
