#pragma once

#include "engine/display/Mediator.h"

namespace game {

// A panel whose content comes with its feature: the bare full-screen frame,
// so that what opens it already opens and closes a real panel.
class BareFrameMediator : public engine::Mediator {
protected:
    BareFrameMediator() : engine::Mediator(engine::SkinBase::create<engine::SkinBase>("spr_MainBase")) {}
};

}  // namespace game
