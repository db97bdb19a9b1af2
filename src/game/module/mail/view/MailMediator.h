#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class MailSkin;

// The mail box, titled "mail.mail6", with a write button in place of the
// gold button. Closing it empties the mail store, so that each opening
// starts from nothing.
class MailMediator : public PanelMediator {
public:
    MailMediator();
    explicit MailMediator(std::shared_ptr<MailSkin> skin);

    const std::shared_ptr<MailSkin>& skin() const { return _skin; }
    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<MailSkin> _skin;
    rt::ScopedListener _writeListener;
};

}  // namespace game
