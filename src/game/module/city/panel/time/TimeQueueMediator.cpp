/*
 * Titles the queue panel once the base class has initialized; the mediator and its base hold the
 * same skin, and the mediator drops its reference before the base tears down.
 */
#include "game/module/city/panel/time/TimeQueueMediator.h"

#include "game/data/type/TypeTexts.h"

namespace game {

TimeQueueMediator::TimeQueueMediator() : TimeQueueMediator(engine::SkinBase::create<TimeQueueSkin>()) {}

TimeQueueMediator::TimeQueueMediator(std::shared_ptr<TimeQueueSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void TimeQueueMediator::initialize() {
    PanelMediator::initialize();
    if (_skin) _skin->setTitle(TypeTexts::word("tempWord402"));
}

void TimeQueueMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
