#pragma once

#include <memory>
#include <string>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

// A panel on the common frame that so far shows only its title, so that
// the controls that open it open and close a real panel: its back button
// closes it as any panel's does.
class TitledPanelMediator : public PanelMediator {
public:
    const std::string& titleKey() const { return _titleKey; }

protected:
    // The title is the language text under that key.
    explicit TitledPanelMediator(std::string titleKey);

    void initialize() override;

private:
    std::string _titleKey;
};

}  // namespace game
