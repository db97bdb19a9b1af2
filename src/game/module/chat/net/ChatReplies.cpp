/*
 * Holds the steps that several chat replies share: showing a toast, and taking the player out of a
 * room.
 */
#include "game/module/chat/net/ChatReplies.h"

#include <string>

#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ChatData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChat.h"
#include "game/module/chat/interfaces/IRoom.h"
#include "game/net/core/LanguageText.h"
#include "game/net/manager/ReplyView.h"

namespace game::chatreply {

void toast(const char* key) {
    const std::string words = languageText(key);
    // The words are captured by value, so the callback does not depend on this function's locals.
    ReplyView::show(key, [words] { HintView::hint(words); });
}

void leaveRoom(uint32_t roomId) {
    ChatData& chat = ChatData::getInstance();
    chat.dismiss(roomId);
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IRoom::update);
    // Set before the chat views are told, so the store already agrees with the channel they
    // receive.
    chat.currentType = 1;
    observers.update(&IChat::update, 1u, 0u);
}

}  // namespace game::chatreply
