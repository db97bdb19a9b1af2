// The chat feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/common/SearchUser.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

const std::string SEARCHED = "An", SEARCH_TAG = "TG", SEARCH_ANN = "Ann", SEARCH_ANNA = "Anna",
                  SEARCH_SIGNATURE = "Hi";

std::vector<ReaderRow> readers() {
    return {
        // A live world line "abc", its text counted in 16 bits.
        {P::CHAT,
         "ChatReceive",
         join(header(1), WireBytes()
                             .u32(0)
                             .u32(999999)
                             .text("TAG", 8)
                             .text("Ann", 32)
                             .u32(0)
                             .u32(70001)
                             .u32(0)
                             .u32(0)
                             .u32(0)
                             .u32(2)
                             .u16(3)
                             .u16(3)
                             .raw("abc")),
         {},
         [] {
             game::ChatReceiveVo line;
             line.nVipLev = game::ChatReceiveVo::NO_VIP;
             line.szInitials = "TAG";
             line.szSenderName = "Ann";
             line.idData = 70001;
             line.nOldServerGroup = 2;
             line.sLookFace = 3;
             line.szText = "abc";
             return join(header(1), game::FieldsWrite::bytesOf(line));
         }},
        // Room 17 created, its welcome text counted in 32 bits.
        {P::CHAT_ROOM,
         "ChatRoomReceive",
         join(header(1), WireBytes().u32(17).u32(0).text("Den", 64).u32(3).raw("Hi!")),
         {},
         [] {
             game::ChatRoomReceiveVo room;
             room.nData = 17;
             room.szRoomName = "Den";
             room.szSalutatory = "Hi!";
             return join(header(1), game::FieldsWrite::bytesOf(room));
         }},
        // The room list opens with its result and count: one room nobody spoke in.
        {P::CHAT_ROOM_LIST,
         "ChatRoomListReceive",
         WireBytes().u16(0).u16(1).u32(0).u32(0).u32(0).u32(17).text("Den", 64).zeros(8 + 32 + 32),
         {},
         [] {
             game::ChatRoomListReceiveVo list;
             list.sRoomCount = 1;
             game::ChatRoomListVo& room = list.stRoom.emplace_back();
             room.idRoom = 17;
             room.szRoomName = "Den";
             return join(header(0, 1), game::FieldsWrite::bytesOf(list));
         }},
        // The one member of room 17, its owner.
        {P::CHAT_ROOM_OPERAT,
         "ChatRoomOperateReceive",
         join(header(1),
              WireBytes().u32(17).u32(0).u32(0).u32(1).u32(100).u16(1).u16(1).u32(0).text("", 8).text("Me",
                                                                                                      32)),
         {},
         [] {
             game::ChatRoomOperateReceiveVo members;
             members.idRoom = 17;
             members.stMember = {{100, 1, 1, 0, "", "Me"}};
             return join(header(1), game::FieldsWrite::bytesOf(members));
         }},
        // The friend list of one friend, online.
        {P::CHAT_FRIEND,
         "ChatFriendReceive",
         join(header(1),
              WireBytes().u32(0).u32(0).u32(1).u32(9).u16(2).u16(1).u32(1).u32(0).text("", 8).text("Bo", 32)),
         {},
         [] {
             game::ChatFriendReceiveVo friends;
             friends.stFriend = {{9, 2, 1, 1, 0, "", "Bo"}};
             return join(header(1), game::FieldsWrite::bytesOf(friends));
         }},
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
        // The last frame of two players, their fields told apart.
        {P::PLAYER_SEARCH,
         "SearchUserRecive",
         join(join(WireBytes().u16(3).u16(2).text("An", 32),
                   WireBytes().u32(7).u32(1).u64(100, 2).u64(5, 3).u32(4).text("TG", 8).text("Ann", 32).text(
                       "Hi", 64)),
              WireBytes()
                  .u32(8)
                  .u32(9)
                  .u64(10, 0)
                  .u64(11, 0)
                  .u32(12)
                  .text("", 8)
                  .text("Anna", 32)
                  .text("", 64)),
         {},
         [] {
             game::SearchUserReciveVo frame;
             frame.sCount = 2;
             frame.szName = SEARCHED;
             frame.stInfo.push_back(std::make_shared<game::UserNameInfo>(
                 game::UserNameInfo{7, 1, game::UInt64(100, 2), game::UInt64(5, 3), 4, SEARCH_TAG, SEARCH_ANN,
                                    SEARCH_SIGNATURE}));
             frame.stInfo.push_back(std::make_shared<game::UserNameInfo>(game::UserNameInfo{
                 8, 9, game::UInt64(10, 0), game::UInt64(11, 0), 12, {}, SEARCH_ANNA, {}}));
             return join(WireBytes().u16(3).u16(2), game::FieldsWrite::bytesOf(frame));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // A room created without a welcome text: the empty text's AMF 3 size 2 in 32 bits, two zero bytes.
        {P::CHAT_ROOM, "ChatRoomSend", typeid(game::ChatRoomSend), make<game::ChatRoomSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.szRoomName = "Den";
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).text("Den", 64).u32(2).zeros(2)},
        // The room list: no action, three zero fields.
        {P::CHAT_ROOM_LIST, "ChatRoomListSend", typeid(game::ChatRoomListSend),
         make<game::ChatRoomListSendVo>(), WireBytes().u16(0).u16(0).u32(0)},
        // Player 9 kicked from room 17; the count is always 0.
        {P::CHAT_ROOM_OPERAT, "ChatRoomOperateSend", typeid(game::ChatRoomOperateSend),
         make<game::ChatRoomOperateSendVo>([](auto& vo) {
             vo.sAction = 4;
             vo.idRoom = 17;
             vo.idData1 = 9;
         }),
         WireBytes().u16(4).u16(0).u32(17).u32(9).u32(0).u32(0)},
        // A friend request to player 9.
        {P::CHAT_FRIEND, "ChatFriendSend", typeid(game::ChatFriendSend),
         make<game::ChatFriendSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData = 9;
         }),
         WireBytes().u16(2).u16(0).u32(9).u32(0).u32(0)},
        // A line "Hi" to room 17: its AMF 3 size 4, the text zero-filled to it.
        {P::CHAT, "ChatSend", typeid(game::ChatSend), make<game::ChatSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.nUserTitle = 2;
             vo.szInitials = "TAG";
             vo.nParam3 = 17;
             vo.szText = "Hi";
         }),
         WireBytes()
             .u16(3)
             .u16(0)
             .u32(2)
             .u32(0)
             .text("TAG", 8)
             .zeros(32)
             .u32(0)
             .u32(0)
             .u32(0)
             .u32(0)
             .u32(17)
             .u32(0)
             .u16(0)
             .u16(4)
             .raw("Hi")
             .zeros(2)},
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
