#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's chat, installed as handlers of a peer: lines of the four
// channels (5130) kept per conversation and answered in pages, the
// player's rooms (5131 to 5133) and friends (5134). A line the player types
// comes back to the player as a live line; other players' lines are pushed
// with `push`. A refused request is answered with its action and one of the
// result codes below and changes nothing.
class PeerChat {
public:
    static constexpr uint16_t CHAT = 5130, CHAT_ROOM = 5131, CHAT_ROOM_LIST = 5132;
    static constexpr uint16_t CHAT_ROOM_OPERAT = 5133, CHAT_FRIEND = 5134;

    static constexpr uint16_t NO_SUCH = 1;        // no room, member or player of that id or name
    static constexpr uint16_t NO_RIGHT = 4;       // the player's role in the room does not allow it
    static constexpr uint16_t ALREADY = 5;        // a room of that name, a member or a friend already
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action the peer does not serve

    // Lines in a history page, and members in a frame of a member list.
    static constexpr uint32_t PAGE = 10, MEMBERS_PER_FRAME = 2;
    static constexpr uint32_t SYSTEM = 5001;
    static constexpr uint32_t OWNER = 1, MEMBER = 4;
    // The id the first created room gets.
    static constexpr uint32_t FIRST_ROOM = 300;

    // A VIP level the client does not show.
    static constexpr uint32_t NO_VIP = 999999;
    // The sample's other kingdom, whose players chat across kingdoms.
    static constexpr uint32_t OTHER_KINGDOM = 2;

    struct Line {
        uint32_t sender = 0;
        std::string name, initials, text;
        uint32_t time = 0;
        uint32_t vip = NO_VIP;
        uint16_t lookFace = 0;
        uint32_t serverGroup = 0;  // the sender's home kingdom; 0 unsaid
    };
    struct Member {
        uint32_t id = 0;
        uint16_t role = MEMBER;
        std::string name;
    };
    struct Room {
        std::string name, welcome;
        std::vector<Member> members;
    };
    struct Friend {
        uint32_t relation = 1;  // 1 friend, 2 asked by the player, 4 asking the player
        uint16_t online = 1;
        std::string name;
    };

    explicit PeerChat(TestPeer& peer);
    PeerChat(const PeerChat&) = delete;
    PeerChat& operator=(const PeerChat&) = delete;

    // Lines by conversation ("0_1" world, "0_2" alliance, "17_3" room 17,
    // "9_4" the private chat with player 9), oldest first.
    std::map<std::string, std::vector<Line>> lines;
    std::map<uint32_t, Room> rooms;
    std::map<uint32_t, Friend> friends;
    // Other players by id, with their names: whom a friend request may name.
    std::map<uint32_t, std::string> players;

    static std::string key(uint32_t id, uint32_t type) {
        return std::to_string(id) + "_" + std::to_string(type);
    }
    // A line of another player (or the system) in that conversation, pushed live.
    void push(uint32_t type, uint32_t id, const Line& line);
    // World and alliance history of every kind of sender: a VIP with an
    // alliance tag, a player whose VIP level is hidden, a player of another
    // kingdom, the system, and a player whose text carries markup.
    void giveSenderKinds(uint32_t nowSeconds);
    // The portrait the player's own lines carry.
    uint16_t ownLookFace = 1;

private:
    void answerLine(PeerConnection& connection, const ReceivedFrame& frame);
    void answerRoom(PeerConnection& connection, const ReceivedFrame& frame);
    void answerRoomList(PeerConnection& connection, const ReceivedFrame& frame);
    void answerMembers(PeerConnection& connection, const ReceivedFrame& frame);
    void answerFriend(PeerConnection& connection, const ReceivedFrame& frame);
    void sendHistory(PeerConnection& connection, uint16_t action, uint32_t page, uint32_t id, uint32_t type);
    void sendMembers(PeerConnection& connection, uint16_t action, uint32_t room, uint32_t member,
                     uint32_t role);
    uint32_t self() const;
    uint32_t _nextRoom = FIRST_ROOM;

    TestPeer& _peer;
};

}  // namespace testpeer
