/*
 * Wraps a `WarAllianceSkin` in a titled panel, building the skin from the rally id and kind and
 * keeping a typed pointer to it until disposal.
 */
#include "game/module/warRoom/view/WarAllianceMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/warRoom/view/WarAllianceSkin.h"

namespace game {

WarAllianceMediator::WarAllianceMediator(const std::string& rallyId, uint32_t kind)
    : WarAllianceMediator(engine::SkinBase::create<WarAllianceSkin>(rallyId, kind)) {}

// The base is initialised first and takes a copy; moving there would leave `_view` empty.
WarAllianceMediator::WarAllianceMediator(std::shared_ptr<WarAllianceSkin> view)
    : PanelMediator(view), _view(std::move(view)) {}

void WarAllianceMediator::initialize() {
    PanelMediator::initialize();
    if (_panel) _panel->setTitle(TypeTexts::word("warRoom.warRoom8"));
}

void WarAllianceMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
