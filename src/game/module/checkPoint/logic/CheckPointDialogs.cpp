#include "game/module/checkPoint/logic/CheckPointDialogs.h"

#include "engine/display/JAlert.h"
#include "game/core/UiLogic.h"
#include "game/module/item/view/EnergyItems.h"
#include "game/net/core/LanguageText.h"

namespace game {

void CheckPointDialogs::energyWarn(const std::string& textKey) {
    using engine::JAlert;
    if (JAlert::OK == 0) return;
    JAlert::show(languageText("chooseMilitary.tips3"), languageText(textKey), JAlert::OK | JAlert::CANNEL, {},
                 [](const engine::JAlertCloseEvent& e) {
                     if (e.btnType() != JAlert::OK) return;
                     EnergyItems::open();
                     UiLogic::closeAlertUI();
                 });
}

void CheckPointDialogs::tip(const std::string& titleKey, const std::string& text) {
    if (engine::JAlert::OK == 0) return;
    engine::JAlert::show(languageText(titleKey), text, engine::JAlert::OK);
}

}  // namespace game
