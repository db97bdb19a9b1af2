#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/mediator/PanelMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class HeronPrisonSkin;
class PrisonerDataVo;

// The panel of one prisoner of the own prison (`setData` with its id text):
// the captured general, its release and execution countdowns, and three
// buttons: write to the owner, release (5120 action 3), execute (action 4,
// enabled once the execution wait is over). From the first release or
// execution it closes on the answer's event. A prisoner without a record,
// or whose general has no row, leaves the panel empty and sends nothing.
class PrisonItemMediator : public PanelMediator {
public:
    PrisonItemMediator();

    void setData(const std::string& prisonerId);
    const std::string& prisonerId() const { return _prisonerId; }
    const std::shared_ptr<HeronPrisonSkin>& skin() const { return _skin; }
    bool canKill() const { return _canKill; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<PrisonerDataVo> prisoner() const;
    void fill();
    void allowKill();
    void onMail();
    void onRelease();
    void onExecute();
    void closeOnAnswer();

    std::string _prisonerId;
    std::shared_ptr<HeronPrisonSkin> _skin;
    bool _canKill = false;
    std::vector<rt::ScopedListener> _listeners;
    std::vector<rt::ScopedListener> _answerListeners;
};

}  // namespace game
