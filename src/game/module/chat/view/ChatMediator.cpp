#include "game/module/chat/view/ChatMediator.h"

#include "game/module/chat/view/ChatSkin.h"

namespace game {

ChatMediator::ChatMediator() : PanelMediator(engine::SkinBase::create<ChatSkin>()) {}

}  // namespace game
