#include "game/customUI/mediator/PanelMediator.h"

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/EventType.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/codec/XmlTree.h"

namespace game {
namespace {

// The toast shown by the gold button while top-up is switched off.
constexpr const char* NO_CHARGE_HINT = "item.hint12";
// The shop, which its feature enrolls with the switchboard (the panels of every feature have the gold
// button).
constexpr const char* SHOP_PANEL = "game::BuyMediator";

}  // namespace

PanelMediator::PanelMediator(std::shared_ptr<PanelBaseSkin> panel) : engine::Mediator(panel), _panel(panel) {}

void PanelMediator::initialize() {
    engine::Mediator::initialize();
    if (!_panel) return;
    _panel->updateResource();
    // The listeners hold this mediator weakly: the panel may outlive it on its layer.
    std::weak_ptr<PanelMediator> weak = std::static_pointer_cast<PanelMediator>(shared_from_this());
    if (_panel->btn_back)
        _backListener =
            _panel->btn_back->addEventListener(rt::PackButton::TRIGGERED, [weak](rt::Event& event) {
                if (auto self = weak.lock()) self->onTriggeredBackHandler(event);
            });
    if (_panel->btn_gold)
        _goldListener =
            _panel->btn_gold->addEventListener(rt::PackButton::TRIGGERED, [weak](rt::Event& event) {
                if (auto self = weak.lock()) self->onTriggeredGoldHandler(event);
            });
}

void PanelMediator::onTriggeredBackHandler(rt::Event&) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               std::shared_ptr<engine::Mediator>(shared_from_this()));
}

void PanelMediator::onTriggeredGoldHandler(rt::Event&) {
    if (!PusherConfig::CLIENT_CHARGE) {
        HintView::hint(engine::Pools::language ? engine::Pools::language->get(NO_CHARGE_HINT)
                                               : std::string());
        return;
    }
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::named(SHOP_PANEL));
    bus->dispatchEventWith(EventType::PAY_MONEY_FULL);
}

void PanelMediator::dipsose() {
    _backListener.reset();
    _goldListener.reset();
    engine::Mediator::dipsose();
    _panel.reset();
}

}  // namespace game
