/*
 * Binds a writer and a reader to each of the six protocols of the chat feature, so that its
 * requests and replies pass through the classes of this module.
 */
#include "game/module/chat/net/ChatMessages.h"

#include "game/common/SearchUser.h"
#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerChatMessages(MessageRegistry& registry) {
    // The writers come first, then the readers of the same six protocols; a new message that is
    // both sent and answered needs a line in each group.
    registry.writer<SearchUserSend>(Protocol::PLAYER_SEARCH);
    registry.writer<ChatSend>(Protocol::CHAT);
    registry.writer<ChatRoomSend>(Protocol::CHAT_ROOM);
    registry.writer<ChatRoomListSend>(Protocol::CHAT_ROOM_LIST);
    registry.writer<ChatRoomOperateSend>(Protocol::CHAT_ROOM_OPERAT);
    registry.writer<ChatFriendSend>(Protocol::CHAT_FRIEND);
    registry.reader<SearchUserRecive>(Protocol::PLAYER_SEARCH);
    registry.reader<ChatReceive>(Protocol::CHAT);
    registry.reader<ChatRoomReceive>(Protocol::CHAT_ROOM);
    // Bound like the others, though this reader takes the two header words as result and count,
    // not action and result.
    registry.reader<ChatRoomListReceive>(Protocol::CHAT_ROOM_LIST);
    registry.reader<ChatRoomOperateReceive>(Protocol::CHAT_ROOM_OPERAT);
    registry.reader<ChatFriendReceive>(Protocol::CHAT_FRIEND);
}

}  // namespace game
