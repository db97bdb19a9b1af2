#pragma once

#include <any>
#include <cstdint>

#include "game/customUI/alert/AlertRender.h"

namespace game {

// The dialog of a general's card, given {hideBtn, renderWidth, renderHeight,
// generalType}. In least form it keeps what it was given.
class RecruitAlertPage : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "RecruitAlertPage";

    RecruitAlertPage() : AlertRender(RENDER_ID) {}

    void showRender(const std::any& data) override;

    bool hideBtn() const { return _hideBtn; }
    uint32_t generalType() const { return _generalType; }

private:
    bool _hideBtn = false;
    uint32_t _generalType = 0;
};

}  // namespace game
