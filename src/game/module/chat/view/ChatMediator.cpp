#include "game/module/chat/view/ChatMediator.h"

#include "game/module/chat/view/ChatSkin.h"

namespace game {

ChatMediator::ChatMediator() : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ChatSkin>()) {}

}  // namespace game
