#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"

namespace game {

// A panel whose content comes with its feature: the common frame with its
// title, back and gold buttons, so that what opens it already opens and
// closes a real panel. Its view is named by the panel's class, for the
// desktop's control input.
class TitledFrameMediator : public PanelMediator {
protected:
    // Without a title the panel keeps the one its skin gave itself.
    explicit TitledFrameMediator(
        std::optional<std::string> title,
        std::shared_ptr<PanelBaseSkin> panel = engine::SkinBase::create<PanelBaseSkin>())
        : PanelMediator(std::move(panel)) {
        if (title) _panel->setTitle(*title);
    }

    void initialize() override {
        PanelMediator::initialize();
        if (auto shown = view()) shown->setName(className());
    }
};

}  // namespace game
