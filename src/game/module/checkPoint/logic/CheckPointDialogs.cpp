/*
 * Gives check point code static calls for showing an energy warning or a simple alert.
 */
#include "game/module/checkPoint/logic/CheckPointDialogs.h"

#include "engine/display/JAlert.h"
#include "game/module/item/view/EnergyItems.h"
#include "game/net/core/LanguageText.h"

namespace game {

void CheckPointDialogs::energyWarn(const std::string& textKey) {
    EnergyItems::energyWarn(textKey);
}

// Only the title is looked up as a language key; text is shown as passed.
void CheckPointDialogs::tip(const std::string& titleKey, const std::string& text) {
    if (engine::JAlert::OK == 0) return;
    engine::JAlert::show(languageText(titleKey), text, engine::JAlert::OK);
}

}  // namespace game
