#include "game/module/general/view/GeneralStationAlertRender.h"

#include "engine/display/RenderParams.h"
#include "game/data/type/TypeTexts.h"

namespace game {

void GeneralStationAlertRender::showRender(const std::any& data) {
    engine::RenderParams params;
    if (const engine::RenderParams* given = engine::RenderParams::from(data)) params = *given;
    if (!params.has("title")) params.set("title", TypeTexts::word(TITLE));
    AlertDefaultRender::showRender(params);
}

}  // namespace game
