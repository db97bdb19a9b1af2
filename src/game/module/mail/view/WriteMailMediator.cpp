/*
 * Opens the mail writer for a player, passes the prepared fields on to its skin, and guards a
 * written mail against being closed by accident. The skin holds the receiver and the text; the
 * mediator adds the title, the send button and the question on leaving. Without a skin, as after
 * dipsose, the setters do nothing and the getters give an empty name and 0.
 */
#include "game/module/mail/view/WriteMailMediator.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JButton.h"
#include "game/common/MailHooks.h"
#include "game/common/ViewManager.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/write/WriteMailSkin.h"

namespace game {

void WriteMailMediator::registerOpener() {
    // The receiver is set before the panel is announced. Without an event dispatcher the new
    // writer is simply released when the function ends.
    MailHooks::writeTo = [](const std::string& name, uint32_t playerId) {
        auto writer = engine::Mediator::create<WriteMailMediator>();
        writer->setNameAndId(name, playerId);
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(writer));
    };
}

WriteMailMediator::WriteMailMediator() : WriteMailMediator(engine::SkinBase::create<WriteMailSkin>()) {}

// The base is initialised before the member, so it takes its copy of the pointer before _skin
// moves it away.
WriteMailMediator::WriteMailMediator(std::shared_ptr<WriteMailSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void WriteMailMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
    if (!_skin) return;
    _skin->setTitle(TypeTexts::word("mail.writeEmail"));
    auto send = _skin->changeGoldBtn(TypeTexts::word("mail.send"), "Yellow");
    if (!send) return;
    send->setName("mailSend");
    // Dark on the gold button, as the sale banner's buy button.
    rt::PackTextStyle label = send->labelStyle();
    label.color = 0x3A2610;
    send->setLabelStyle(label);
    // The listener sits on a button of the skin, so holding the skin strongly would make a cycle.
    std::weak_ptr<WriteMailSkin> skin = _skin;
    _sendListener = send->addEventListener(rt::PackButton::TRIGGERED, [skin](rt::Event&) {
        if (auto shown = skin.lock()) shown->send();
    });
}

void WriteMailMediator::setPlayerName(const std::string& name) {
    if (_skin) _skin->setPlayerName(name);
}

void WriteMailMediator::setNameAndId(const std::string& name, uint32_t playerId) {
    if (_skin) _skin->setNameAndId(name, playerId);
}

void WriteMailMediator::setAlliance(const std::string& allianceName) {
    if (_skin) _skin->setAlliance(allianceName);
}

void WriteMailMediator::setMain(const std::string& subject) {
    if (_skin) _skin->setMain(subject);
}

std::string WriteMailMediator::playerName() const {
    return _skin ? _skin->title() : std::string();
}

uint32_t WriteMailMediator::resultId() const {
    return _skin ? _skin->resultId() : 0;
}

// An empty mail takes the normal way back at once. Otherwise the base handler is not called, and
// the panel closes only through REMOVE_PANEL after a YES.
void WriteMailMediator::onTriggeredBackHandler(rt::Event& event) {
    if (!_skin || _skin->isEmpy()) return PanelMediator::onTriggeredBackHandler(event);
    // The answer comes later, and the writer may be gone by then; a weak pointer neither keeps it
    // alive nor dangles.
    std::weak_ptr<WriteMailMediator> weak = std::static_pointer_cast<WriteMailMediator>(shared_from_this());
    engine::JAlert::show(TypeTexts::word("alert.title.warning"), TypeTexts::word("mail.mail13"),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [weak](const engine::JAlertCloseEvent& closed) {
                             auto self = weak.lock();
                             if (!self || closed.btnType() != engine::JAlert::YES) return;
                             if (auto bus = engine::Pools::eventDispatcher)
                                 bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                                                        std::shared_ptr<engine::Mediator>(self));
                         });
}

void WriteMailMediator::dipsose() {
    _sendListener.reset();
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
