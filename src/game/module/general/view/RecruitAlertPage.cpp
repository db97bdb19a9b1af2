#include "game/module/general/view/RecruitAlertPage.h"

#include "engine/display/RenderParams.h"

namespace game {

void RecruitAlertPage::showRender(const std::any& data) {
    const auto* params = engine::RenderParams::from(data);
    if (!params) return;
    _hideBtn = params->flag("hideBtn", false);
    _renderWidth = params->number("renderWidth", _renderWidth);
    _renderHeight = params->number("renderHeight", _renderHeight);
    _generalType = static_cast<uint32_t>(params->number("generalType"));
}

}  // namespace game
