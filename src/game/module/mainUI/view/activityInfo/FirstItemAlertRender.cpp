/*
 * Carries a gift's label and contents entries into a pop-up. open packs them under two keys, and
 * showRender reads the same keys back and hands title and rows to the inherited build, so a key
 * renamed in one must be renamed in the other.
 */
#include "game/module/mainUI/view/activityInfo/FirstItemAlertRender.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/YellowButton.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"

namespace game {

FirstItemAlertRender::FirstItemAlertRender()
    : AwardListAlertRender(RENDER_ID, [](double width, double height) {
          return std::make_shared<YellowButton>(ActivityInfoTexts::text("Confirm"), width, height);
      }) {}

void FirstItemAlertRender::open(const std::string& label, const std::vector<std::string>& contents) {
    engine::JAlert::showRender<FirstItemAlertRender>(
        engine::RenderParams{{"text", label}, {"cfgVo", contents}});
}

void FirstItemAlertRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    std::vector<std::string> entries;
    // Data without params, or without cfgVo, leaves the entries empty; build still runs.
    if (params)
        if (const auto* given = params->as<std::vector<std::string>>("cfgVo")) entries = *given;
    build(params ? params->text("text") : std::string(), ActivityInfoTexts::contentsRows(entries));
}

}  // namespace game
