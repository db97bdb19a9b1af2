#pragma once

#include <memory>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"

namespace game {

// A panel whose content comes with its feature: the common frame with its
// title, back and gold buttons, so that what opens it already opens and
// closes a real, named panel.
class TitledFrameMediator : public PanelMediator {
protected:
    explicit TitledFrameMediator(const std::string& title, std::shared_ptr<PanelBaseSkin> panel =
                                                               engine::SkinBase::create<PanelBaseSkin>())
        : PanelMediator(std::move(panel)) {
        _panel->setTitle(title);
    }
};

}  // namespace game
