#pragma once

#include <memory>

#include "engine/display/Mediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class PanelBaseSkin;

// The controller of a full-screen panel on the common frame: the back
// button closes the panel ("remove_panel" with this mediator), the gold
// button opens the recharge window while top-up is offered and otherwise
// says so in a toast. Concrete mediators make their skin, hand it to this
// constructor and are made with `Mediator::create`.
class PanelMediator : public engine::Mediator {
public:
    explicit PanelMediator(std::shared_ptr<PanelBaseSkin> panel);

    const std::shared_ptr<PanelBaseSkin>& panel() const { return _panel; }

    // Stops listening to both buttons, then disposes as the base does.
    void dipsose() override;

protected:
    void initialize() override;
    virtual void onTriggeredBackHandler(rt::Event& event);
    virtual void onTriggeredGoldHandler(rt::Event& event);

    std::shared_ptr<PanelBaseSkin> _panel;

private:
    rt::ScopedListener _backListener;
    rt::ScopedListener _goldListener;
};

}  // namespace game
