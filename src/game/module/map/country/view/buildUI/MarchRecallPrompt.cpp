/*
 * Opens the item prompt for calling a march back. The march id travels with the prompt as
 * "closeParam" and is read again in the callback given as "closeFunc", so nothing has to be kept
 * here while the prompt is open.
 */
#include "game/module/map/country/view/buildUI/MarchRecallPrompt.h"

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/ItemTypeStaticUsed.h"

namespace game {

void MarchRecallPrompt::open(const UInt64& idMarch, const std::string& titleKey) {
    // Captures nothing, so it can outlive open(). any_cast does no conversion: the parameter must
    // hold exactly a UInt64, and with anything else no recall is sent.
    UseItenPrompt::CloseFunc recall = [](const std::any& param) {
        if (const UInt64* march = std::any_cast<UInt64>(&param)) CountryNetLogic::callBackMarch(*march);
    };
    engine::JAlert::showRender<UseItenPrompt>(engine::RenderParams{{"type", ItemTypeStaticUsed::MarchRecall},
                                                                   {"renderHeight", RENDER_HEIGHT},
                                                                   {"title", languageText(titleKey)},
                                                                   {"effect1", 0u},
                                                                   {"effect2", 0u},
                                                                   {"BuyType", BUY_TYPE},
                                                                   {"closeParam", idMarch},
                                                                   {"closeFunc", recall}});
}

}  // namespace game
