#pragma once

#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace game {

// The dialog of the hot offer, a recharge gift pack; its content comes with
// the recharge window.
class HotBuyAlertRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "HotBuyAlertRender";

    std::string renderId() const override { return RENDER_ID; }
};

}  // namespace game
