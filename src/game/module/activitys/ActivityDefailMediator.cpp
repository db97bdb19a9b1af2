/*
 * Puts the skin built for one activity type into a panel and names the shown view after the class.
 */
#include "game/module/activitys/ActivityDefailMediator.h"

#include "game/module/activitys/view/ActivityDefailSkin.h"

namespace game {

ActivityDefailMediator::ActivityDefailMediator(uint32_t activityType)
    : ActivityDefailMediator(engine::SkinBase::create<ActivityDefailSkin>(activityType)) {}

// The base is built before the member, so it receives the pointer before the move empties `skin`.
ActivityDefailMediator::ActivityDefailMediator(std::shared_ptr<ActivityDefailSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void ActivityDefailMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
}

void ActivityDefailMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
