/*
 * Opens the war panel around its skin: sets the title, hides the gold button and sends the two war
 * queries, all only when the skin exists.
 */
#include "game/module/map/world/view/WorldWarMediator.h"

#include "game/module/map/world/logic/WorldListNetLogic.h"
#include "game/module/map/world/view/WorldWarSkin.h"
#include "game/net/core/LanguageText.h"

namespace game {

WorldWarMediator::WorldWarMediator() : WorldWarMediator(engine::SkinBase::create<WorldWarSkin>()) {}

// The base is initialised before the member, so `view` is still set when passed on and is moved
// only afterwards.
WorldWarMediator::WorldWarMediator(std::shared_ptr<WorldWarSkin> view)
    : PanelMediator(view), _view(std::move(view)) {
    if (!_view) return;
    _view->setTitle(languageText("worldWar.title"));
    if (_view->btn_gold) _view->btn_gold->setVisible(false);
    WorldListNetLogic::getKvKScore();
    WorldListNetLogic::getKvKInfo();
}

void WorldWarMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
