/*
 * Shows prizes as rows of type and count. open wraps a single prize in a vector, because
 * showRender looks for a vector under "data"; the title travels beside it under its own key, and
 * the inherited build receives both.
 */
#include "game/module/mainUI/view/activityInfo/SignAwardItemAlertRender.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "runtime/app/Log.h"

namespace game {

SignAwardItemAlertRender::SignAwardItemAlertRender()
    : AwardListAlertRender(RENDER_ID, [](double width, double height) {
          return std::make_shared<GreenButton>(ActivityInfoTexts::text("warResult.confirm"), width, height);
      }) {}

void SignAwardItemAlertRender::open(const CfgItemTypeNum& prize) {
    engine::JAlert::showRender<SignAwardItemAlertRender>(engine::RenderParams{
        {"data", std::vector<CfgItemTypeNum>{prize}}, {"title", ActivityInfoTexts::text("award")}});
    rt::tracef("the sign-in prize {} x {} is shown", prize.itemType, prize.itemTypeNum);
}

void SignAwardItemAlertRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Stays empty when the params or the "data" entry are missing or of another type, and the
    // pop-up is then built without prize rows.
    std::vector<DayItemAlertEntry> rows;
    if (params)
        if (const auto* prizes = params->as<std::vector<CfgItemTypeNum>>("data"))
            for (const CfgItemTypeNum& prize : *prizes)
                rows.push_back({prize.itemType, prize.itemTypeNum, {}});
    build(params ? params->text("title") : std::string(), std::move(rows));
}

}  // namespace game
