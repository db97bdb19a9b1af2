/*
 * Sets up the mail box panel: initialize gives it its name, title and write button, whose tap asks
 * the shared event dispatcher to add the letter-writing panel, and dipsose undoes this and empties
 * the mail store.
 */
#include "game/module/mail/view/MailMediator.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/view/MailSkin.h"
#include "game/module/mail/view/WriteMailMediator.h"

namespace game {

MailMediator::MailMediator() : MailMediator(engine::SkinBase::create<MailSkin>()) {}

// The base is initialised before `_skin`, so it has its copy before `skin` is moved from.
MailMediator::MailMediator(std::shared_ptr<MailSkin> skin) : PanelMediator(skin), _skin(std::move(skin)) {}

void MailMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
    // Without a skin the panel is still named, but has no title or write button.
    if (!_skin) return;
    _skin->setTitle(TypeTexts::word("mail.mail6"));
    auto write = _skin->changeGoldBtn(TypeTexts::word("mail.mail7"));
    if (!write) return;
    write->setName("mailWrite");
    _writeListener = write->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<WriteMailMediator>());
    });
}

void MailMediator::dipsose() {
    _writeListener.reset();
    _skin.reset();
    PanelMediator::dipsose();
    MailData::getInstance().clearAll();
}

}  // namespace game
