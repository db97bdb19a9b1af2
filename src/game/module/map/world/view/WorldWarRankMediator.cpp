/*
 * Opens the ranking panel around its skin, titles it and asks for the scores; the skin takes the
 * answer in updateSGScore.
 */
#include "game/module/map/world/view/WorldWarRankMediator.h"

#include "game/module/map/world/logic/WorldListNetLogic.h"
#include "game/module/map/world/view/WorldWarRankSkin.h"
#include "game/net/core/LanguageText.h"

namespace game {

WorldWarRankMediator::WorldWarRankMediator()
    : WorldWarRankMediator(engine::SkinBase::create<WorldWarRankSkin>()) {}

WorldWarRankMediator::WorldWarRankMediator(std::shared_ptr<WorldWarRankSkin> view)
    : PanelMediator(view), _view(std::move(view)) {
    // Without a skin there is nothing to title, and no request goes out.
    if (!_view) return;
    _view->setTitle(languageText("worldWar.point"));
    WorldListNetLogic::getKvKScore();
}

void WorldWarRankMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
