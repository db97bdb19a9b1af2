/*
 * Builds the chat panel and, after the base mediator's setup, routes its close button to the back
 * handler through a weak pointer, so the stored callback does not keep the mediator alive.
 */
#include "game/module/chat/view/ChatMediator.h"

#include "game/module/chat/view/ChatSkin.h"

namespace game {

ChatMediator::ChatMediator() : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ChatSkin>()) {}

void ChatMediator::initialize() {
    TitledFrameMediator::initialize();
    std::weak_ptr<ChatMediator> weak = std::static_pointer_cast<ChatMediator>(shared_from_this());
    if (auto skin = std::dynamic_pointer_cast<ChatSkin>(_panel))
        skin->setCloseFunction([weak] {
            rt::Event event("triggered");
            if (auto self = weak.lock()) self->onTriggeredBackHandler(event);
        });
}

}  // namespace game
