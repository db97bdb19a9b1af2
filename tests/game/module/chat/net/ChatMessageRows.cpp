// The chat feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/module/chat/net/SearchUser.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        headerRow(P::CHAT, "ChatReceive"),
        headerRow(P::CHAT_ROOM, "ChatRoomReceive"),
        headerRow(P::CHAT_ROOM_LIST, "ChatRoomListReceive"),
        headerRow(P::CHAT_ROOM_OPERAT, "ChatRoomOperateReceive"),
        headerRow(P::CHAT_FRIEND, "ChatFriendReceive"),
        {P::PLAYER_SEARCH, "SearchUserRecive",
         WireBytes()
             .u16(0)
             .u16(1)
             .text("Ann", 32)
             .u32(7)
             .u32(1)
             .u64(100, 0)
             .u64(5, 0)
             .u32(0)
             .text("", 8)
             .text("Ann", 32)
             .text("", 64)},
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::ChatRoomSendVo, game::ChatRoomSend>(P::CHAT_ROOM, "ChatRoomSend"),
        actionRow<game::ChatRoomListSendVo, game::ChatRoomListSend>(P::CHAT_ROOM_LIST, "ChatRoomListSend"),
        actionRow<game::ChatRoomOperateSendVo, game::ChatRoomOperateSend>(P::CHAT_ROOM_OPERAT,
                                                                          "ChatRoomOperateSend"),
        actionRow<game::ChatFriendSendVo, game::ChatFriendSend>(P::CHAT_FRIEND, "ChatFriendSend"),
        // A search by name: the kind of search, then the name to the end of the frame.
        {P::PLAYER_SEARCH, "SearchUserSend", typeid(game::SearchUserSend),
         make<game::SearchUserSendVo>([](auto& vo) {
             vo.szName = "Odile";
             vo.rang = 1;
         }),
         WireBytes().u16(0).u16(1).raw("Odile")},
        // The first page of the alliance chat: the page in the first parameter, an empty text.
        {P::CHAT, "ChatSend", typeid(game::ChatSend), make<game::ChatSendVo>([](auto& vo) {
             vo.sAction = 6;
             vo.nParam1 = 1;
         }),
         WireBytes()
             .u16(6)
             .u16(0)
             .u32(0)
             .u32(0)
             .zeros(8 + 32)
             .u32(0)
             .u32(0)
             .u32(1)
             .u32(0)
             .u32(0)
             .u32(0)
             .u16(0)
             .u16(2)
             .zeros(2)},
    };
}

const MessageRows rows("chat", readers, writers);

}  // namespace
}  // namespace nettest
