/*
 * Builds the common frame itself and looks the title up only in `initialize`, after the base has
 * run `updateResource` and attached the button listeners.
 */
#include "game/customUI/mediator/TitledPanelMediator.h"

#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/type/TypeTexts.h"

namespace game {

TitledPanelMediator::TitledPanelMediator(std::string titleKey)
    : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()), _titleKey(std::move(titleKey)) {}

void TitledPanelMediator::initialize() {
    PanelMediator::initialize();
    if (_panel) _panel->setTitle(TypeTexts::word(_titleKey));
}

}  // namespace game
