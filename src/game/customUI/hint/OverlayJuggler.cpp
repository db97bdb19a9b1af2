/*
 * Looks the frame juggler up anew on each call and throws when there is none, so callers need no
 * null check.
 */
#include "game/customUI/hint/OverlayJuggler.h"

#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "runtime/anim/Juggler.h"

namespace game {

std::shared_ptr<rt::Juggler> OverlayJuggler::get() {
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) throw std::logic_error("The hint overlays need the frame juggler");
    return juggler;
}

}  // namespace game
