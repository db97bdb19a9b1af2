#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatObject.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"

namespace game {

// The chat: the messages, one capped list per conversation keyed by room and
// channel (0 and 1 world, 0 and 2 alliance, 17 and 3 room 17, 9 and 4 the
// private chat with player 9; a list comes into being, empty, when first
// named), the player's chat rooms with their members, and the friends. What
// a server can make grow has a limit of its own (conversations, rooms, the
// rooms whose members are held, each room's members, friends): beyond it a
// new one is refused, with one line a burst.
class ChatData : public IDataDispose, public DataStore<ChatData> {
public:
    using Members = std::vector<std::shared_ptr<ChatRoomOperateVo>>;
    using Friends = std::vector<std::shared_ptr<ChatFriendVo>>;

    static constexpr uint32_t MAX = 24;
    static constexpr size_t MAX_CONVERSATIONS = 500;
    static constexpr size_t MAX_ROOMS = 100;
    static constexpr size_t MAX_ROOM_MEMBERS = StoreLimit::PAGE;
    static constexpr size_t MAX_FRIENDS = StoreLimit::PAGE;

    // Messages.

    // Ignores a message whose sender id is 0. A live message (`isPush`) is
    // appended, the oldest dropped when the list is full; a history message
    // is put first, or dropped when the list is full. The list then takes
    // the page, and the total when it is not 0. A live message of a channel
    // other than the world that is not on screen counts as unread, and the
    // badges are told.
    void update(const std::shared_ptr<ChatVo>& vo, bool isPush, uint32_t page = 0, uint32_t counts = 0);
    std::vector<std::shared_ptr<ChatVo>>& getListData(uint32_t roomId, uint32_t type);
    // The next history page to ask for (page + 1) while fewer messages are
    // held than the server's total; 0 when there is nothing more.
    uint32_t hasMoreData(uint32_t roomId, uint32_t type);
    bool hasNoData(uint32_t roomId, uint32_t type) { return chatObject(roomId, type).hasNoData; }
    // Marks the conversation as never fetched again; the messages stay.
    void changeNoData(uint32_t roomId, uint32_t type) { chatObject(roomId, type).hasNoData = true; }
    uint32_t getUnreadNum(uint32_t type, uint32_t roomId = 0) { return chatObject(roomId, type).unRead; }
    void setUnreadNum(uint32_t type, uint32_t value, uint32_t roomId = 0) {
        if (ChatObject* object = admitted(roomId, type)) object->unRead = value;
    }
    // The HUD ticker: the two newest of the newest world and alliance
    // messages, the older first, one line each; a newest message from the
    // system alone and uncut. "" without messages.
    std::string getNearWords();

    // Rooms and their members.

    // A known room takes the last speaker, unread count and name of `listVo`
    // (its join id stays); a new room is appended.
    void updateRoom(const std::shared_ptr<ChatRoomListVo>& listVo);
    const std::vector<std::shared_ptr<ChatRoomListVo>>& roomList() const { return _roomList; }
    std::shared_ptr<ChatRoomListVo> getRoom(uint32_t roomId) const;
    // Takes the room off the list; its members and messages stay.
    void dismiss(uint32_t roomId);
    bool isJoin(const std::string& name) const;
    // Empties the room list, every member list and the friends; messages stay.
    void clearRoom();
    // The room's members; with `idy`, only those of that role.
    Members getRoomPlayerList(uint32_t roomId, uint32_t idy = 0);
    // A known member takes the role, data, portrait and names of `vo`; a new one is appended.
    void updateRoomPlayer(const std::shared_ptr<ChatRoomOperateVo>& vo, uint32_t roomId);
    void kickRoomPlayer(uint32_t roomId, uint32_t idMember);
    void identityRoomPlayer(uint32_t roomId, uint32_t idMember, uint32_t idy);
    // The member's role in the room, 0 when not a member; player 0 is the player.
    uint32_t getMyIdfyInRoom(uint32_t roomId, uint32_t playerId = 0);

    // Friends.

    void updateFriends(const std::shared_ptr<ChatFriendVo>& vo) {
        _friendLimit.put(_friends, vo->idFriend, vo);
    }
    std::shared_ptr<ChatFriendVo> getFriends(uint32_t fid) const { return _friends.get(fid); }
    Friends getFriendsListData(uint32_t relation) const;
    void delFriends(uint32_t fid) { _friends.remove(fid); }
    const std::vector<uint32_t>& friendIds() const { return _friends.keys(); }

    // The channel on screen (view state, kept over a logout).
    uint32_t currentType = 0;
    // An alliance history query is in flight.
    bool sending = false;
    // The player's own friend operation waits for its reply's toast.
    bool needHint = false;

    // Everything of the account goes; the channel on screen stays.
    void dataDispose() override;

private:
    friend class DataStore<ChatData>;
    ChatData() = default;

    using Conversation = std::pair<uint32_t, uint32_t>;  // room or player, channel
    using MemberList = KeyedList<uint32_t, ChatRoomOperateVo>;
    // A room's members with the limit of that room alone: a full room refuses
    // without re-arming the line of another.
    struct RoomMembers {
        explicit RoomMembers(uint32_t roomId)
            : limit("chat room " + std::to_string(roomId) + " members", MAX_ROOM_MEMBERS) {}
        MemberList list;
        StoreLimit limit;
    };

    ChatObject& chatObject(uint32_t roomId, uint32_t type);
    // The conversation, made while there is room for another; null beyond the limit.
    ChatObject* admitted(uint32_t roomId, uint32_t type);
    std::shared_ptr<ChatRoomOperateVo> member(uint32_t roomId, uint32_t idMember);

    std::map<Conversation, ChatObject> _lists;
    std::vector<std::shared_ptr<ChatRoomListVo>> _roomList;
    std::map<uint32_t, RoomMembers> _members;
    KeyedList<uint32_t, ChatFriendVo> _friends;
    StoreLimit _conversationLimit{"chat conversations", MAX_CONVERSATIONS};
    StoreLimit _roomLimit{"chat rooms", MAX_ROOMS};
    StoreLimit _memberListLimit{"chat room member lists", MAX_ROOMS};
    StoreLimit _friendLimit{"chat friends", MAX_FRIENDS};
};

}  // namespace game
