#pragma once

#include <any>
#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace game {

// The garrison dialog of the stationed general; for now the titled dialog
// with its close button.
class GeneralStationAlertRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "GeneralStationAlertRender";
    static constexpr const char* TITLE = "chooseMilitary.station";

    std::string renderId() const override { return RENDER_ID; }
    // The sizes given, under its own title.
    void showRender(const std::any& data) override;
};

}  // namespace game
