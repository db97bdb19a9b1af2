#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class ReadMailSkin;

// The mail reader, opened by the mail box on the mail at the store's
// reading position; previous and next step through the tab's loaded mails.
// The title shows the position, as 3/57.
class ReadMailMediator : public PanelMediator {
public:
    ReadMailMediator();
    explicit ReadMailMediator(std::shared_ptr<ReadMailSkin> skin);

    // Brings the position in line with the mail on view and sets the buttons and the title.
    void checkPosition();
    void onPrevious();
    void onNext();

    const std::shared_ptr<ReadMailSkin>& skin() const { return _skin; }
    const std::shared_ptr<engine::JButton>& previousButton() const { return _previous; }
    const std::shared_ptr<engine::JButton>& nextButton() const { return _next; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    void show(int index);

    std::shared_ptr<ReadMailSkin> _skin;
    std::shared_ptr<engine::JButton> _previous, _next;
    rt::ScopedListener _previousListener, _nextListener;
};

}  // namespace game
