/*
 * Answers the player's chat requests out of tables held in memory: the lines of each conversation,
 * the rooms with their members, the friends and the known players. Each handler reads its request
 * to the end, checks the login, settles a result code and only then changes a table and replies. A
 * line sent or pushed is stored under the key of its conversation id and channel, and the history
 * queries and the room list read it back from there. Lines are kept oldest first, an order the
 * paging relies on.
 */
#include "peer/PeerChat.h"

#include <algorithm>

#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerConnection.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

// 5130 actions: the four channels, then their history queries, then the game-master requests.
constexpr uint16_t WORLD = 1, ROOM = 3, FRIEND = 4, QUERY_WORLD = 5, QUERY_FRIEND = 8;
constexpr uint16_t GM_CMD = 9, GM_OPT = 10;
// Results of frames that succeed: LIVE stands alone, MORE says that further frames of the same
// answer follow, and LAST closes it.
constexpr uint16_t LIVE = 0, MORE = 2, LAST = 3;
// 5131 actions.
constexpr uint16_t CREATE = 1, JOIN = 2, WELCOME_SET = 3, WELCOME_QUERY = 4;
// 5133 actions.
constexpr uint16_t MEMBERS = 1, DISMISS = 3, KICK = 4, ROLE = 5;
// 5134 actions.
constexpr uint16_t FRIENDS = 1, REQUEST = 2, ACCEPT = 3, REFUSE = 4, REMOVE = 5;
// Relations still pending: ASKED is set when the player sends a request, ASKING is the one state
// that can be accepted or refused. Either way, relation 1 is an accepted friend.
constexpr uint32_t ASKED = 2, ASKING = 4;

// The three trailing numbers share the frame's general parameters: history fills in the page and
// the conversation's total, while a live line leaves both at 0 and gives just the conversation id.
FrameWriter lineFrame(uint16_t action, uint16_t result, const PeerChat::Line& line, uint32_t page,
                      uint32_t count, uint32_t id) {
    game::ChatReceiveVo vo;
    vo.nVipLev = line.vip;
    vo.szInitials = line.initials;
    vo.szSenderName = line.name;
    vo.nTime = line.time;
    vo.idData = line.sender;
    vo.nParam1 = page;
    vo.nParam2 = count;
    vo.nParam3 = id;
    vo.nOldServerGroup = line.serverGroup;
    vo.sLookFace = line.lookFace;
    vo.szText = line.text;
    return PeerRequest::reply(PeerChat::CHAT, action, result).raw(game::FieldsWrite::bytesOf(vo));
}

// The UTF-8 of an AmfSizedText, its length already read.
std::string sizedText(WireReader& body, uint32_t length) {
    return body.fixedStr(length);
}

// The pointer goes into the room's member vector, so it must not be used after a member is added
// or removed. Null means that the id is not in the room.
PeerChat::Member* memberOf(PeerChat::Room& room, uint32_t id) {
    auto found = std::find_if(room.members.begin(), room.members.end(),
                              [id](const PeerChat::Member& m) { return m.id == id; });
    return found == room.members.end() ? nullptr : &*found;
}

}  // namespace

// The handlers capture `this`, so this object must live for as long as the peer may call them.
PeerChat::PeerChat(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, CHAT,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerLine(c, f); });
    peer.setHandler(Role::Game, CHAT_ROOM,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerRoom(c, f); });
    peer.setHandler(Role::Game, CHAT_ROOM_LIST,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerRoomList(c, f); });
    peer.setHandler(Role::Game, CHAT_ROOM_OPERAT,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerMembers(c, f); });
    peer.setHandler(Role::Game, CHAT_FRIEND,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerFriend(c, f); });
}

// The player's chat id is the id of the account's first city, so the account needs at least one
// city.
uint32_t PeerChat::self() const {
    return _peer.options().account.cities.front().cityId;
}

// The line is stored before it is sent, so a later history query returns it as well.
void PeerChat::push(uint32_t type, uint32_t id, const Line& line) {
    lines[key(id, type)].push_back(line);
    _peer.sendTo(Role::Game, lineFrame(static_cast<uint16_t>(type), LIVE, line, 0, 0, id).bytes());
}

// Replaces what the two channels held instead of adding to it. The lines must be listed oldest
// first, and `nowSeconds` must be at least 7200, as the unsigned subtraction would wrap below
// that.
void PeerChat::giveSenderKinds(uint32_t nowSeconds) {
    Line vip{70001, "Ann", "WLF", "Gate opens at dawn", nowSeconds - 7200, 3, 2};
    Line hidden{70002, "Bob", "", "Anyone for the mine?", nowSeconds - 1800, NO_VIP, 3};
    Line abroad{80001, "Ivo", "FAR", "Greetings from afar", nowSeconds - 300, 1, 2, OTHER_KINGDOM};
    Line system{SYSTEM, "", "", "国战将在一小时后开始。", nowSeconds - 60};
    // The tags and the ampersand go out as they are, since `lineFrame` copies name and text
    // without escaping.
    Line markup{70003,      "<b>Cid</b>", "", "<font color='#00ff00'>free gold</font> & more",
                nowSeconds, NO_VIP,       3};
    lines[key(0, WORLD)] = {vip, hidden, abroad, system, markup};
    lines[key(0, 2)] = {vip, hidden};
}

void PeerChat::answerLine(PeerConnection& connection, const ReceivedFrame& frame) {
    // Every field is read, even the unused ones, because the later ones are found by position and
    // `expectEnd` checks the whole layout.
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    body.u32();  // title
    body.u32();  // VIP level
    const std::string initials = body.fixedStr(8);
    body.fixedStr(32);  // the server names the sender
    body.u32(), body.u32();
    const uint32_t page = body.u32();
    body.u32();
    const uint32_t id = body.u32();
    body.u32(), body.u16();
    // The length is 16 bits wide here, while the room request puts 32 bits before its text.
    const std::string text = sizedText(body, body.u16());
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    const auto& city = _peer.options().account.cities.front();
    if (action >= WORLD && action <= FRIEND) {
        // Channels 1 and 2 have one conversation each, under id 0, whatever id the request names.
        // Rooms and friends are told apart by id.
        const uint32_t conversation = action >= ROOM ? id : 0;
        // `count` comes first because `rooms[id]` would create an empty room for an unknown id.
        if (action == ROOM && (!rooms.count(id) || !memberOf(rooms[id], self()))) {
            connection.send(PeerRequest::reply(CHAT, action, NO_SUCH).bytes());
            return;
        }
        // A pending request is not enough: relations 2 and 4 are refused just like an unknown id.
        if (action == FRIEND && (!friends.count(id) || friends[id].relation != 1)) {
            connection.send(PeerRequest::reply(CHAT, action, NO_SUCH).bytes());
            return;
        }
        Line line{self(), city.cityName, initials, text,
                  static_cast<uint32_t>(_peer.options().serverTimeMs / 1000)};
        line.lookFace = ownLookFace;
        lines[key(conversation, action)].push_back(line);
        // The sender gets its own line back in the same form as a pushed one, with the name and
        // time set here.
        connection.send(lineFrame(action, LIVE, line, 0, 0, conversation).bytes());
    } else if (action >= QUERY_WORLD && action <= QUERY_FRIEND) {
        // Query actions 5 to 8 map to channels 1 to 4, so action 7 reads the room channel 3.
        const uint32_t type = action - 4;
        // The world query is always given page 1, so the page in its request has no effect.
        sendHistory(connection, action, action == QUERY_WORLD ? 1 : page, type >= ROOM ? id : 0, type);
    } else if (action == GM_CMD || action == GM_OPT) {
        // A game-master request is echoed as a system line and not stored, so it never shows up in
        // a history.
        connection.send(lineFrame(action, LIVE, Line{SYSTEM, "", "", text, 0}, 0, 0, 0).bytes());
    } else {
        connection.send(PeerRequest::reply(CHAT, action, NOT_SUPPORTED).bytes());
    }
}

// A page of a conversation, newest first: each line is put before those the
// client holds. An empty page is one frame of no sender.
void PeerChat::sendHistory(PeerConnection& connection, uint16_t action, uint32_t page, uint32_t id,
                           uint32_t type) {
    const std::vector<Line>& held = lines[key(id, type)];
    const auto total = static_cast<uint32_t>(held.size());
    // Page 0 counts as page 1. If PAGE were 10, page 3 of 25 lines would skip 20 and send 5, and
    // page 4 would send none. Testing `skip` against `total` first keeps the unsigned difference
    // from wrapping.
    const uint32_t skip = (std::max(page, 1u) - 1) * PAGE;
    const uint32_t count = skip >= total ? 0 : std::min(PAGE, total - skip);
    if (count == 0) {
        connection.send(lineFrame(action, LAST, Line{}, page, total, id).bytes());
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // Counts back from the newest line: with 25 held and 20 skipped, this runs from index 4
        // down to 0.
        const Line& line = held[total - 1 - skip - i];
        connection.send(lineFrame(action, i + 1 == count ? LAST : MORE, line, page, total, id).bytes());
    }
}

void PeerChat::answerRoom(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    uint32_t id = body.u32();
    body.u32();
    const std::string name = body.fixedStr(64);
    const std::string text = sizedText(body, body.u32());
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // Rooms are created and joined by name, so names must be unique. The welcome actions go by id
    // and ignore this search.
    const auto named =
        std::find_if(rooms.begin(), rooms.end(), [&](const auto& r) { return r.second.name == name; });
    uint16_t result = 0;
    if (action == CREATE) {
        if (named != rooms.end() || name.empty()) {
            result = ALREADY;
        } else {
            // The id in the request is overwritten, so that the reply carries the new room's id.
            id = _nextRoom++;
            rooms[id] = Room{name, text, {{self(), OWNER, _peer.options().account.cities.front().cityName}}};
        }
    } else if (action == JOIN) {
        if (named == rooms.end()) {
            result = NO_SUCH;
        } else {
            id = named->first;
            // Joining a room twice succeeds without listing the player a second time.
            if (!memberOf(named->second, self()))
                named->second.members.push_back(
                    {self(), MEMBER, _peer.options().account.cities.front().cityName});
        }
    } else if (action == WELCOME_SET || action == WELCOME_QUERY) {
        // Null covers both an unknown room and one the player is not in. Any member may query the
        // welcome text, but only the owner may set it.
        Member* me = rooms.count(id) ? memberOf(rooms[id], self()) : nullptr;
        if (!me)
            result = NO_SUCH;
        else if (action == WELCOME_SET && me->role != OWNER)
            result = NO_RIGHT;
        else if (action == WELCOME_SET)
            rooms[id].welcome = text;
    } else {
        result = NOT_SUPPORTED;
    }
    FrameWriter reply = PeerRequest::reply(CHAT_ROOM, action, result);
    // On success `id` names an existing room in every branch, so these lookups cannot create one.
    if (result == 0) {
        game::ChatRoomReceiveVo room;
        room.nData = id;
        room.nData2 = action == JOIN ? id : 0;
        room.szRoomName = rooms[id].name;
        room.szSalutatory = rooms[id].welcome;
        reply.raw(game::FieldsWrite::bytesOf(room));
    }
    connection.send(reply.bytes());
}

void PeerChat::answerRoomList(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    // The checks stop at the first value that is not zero, so all eight bytes are read only when
    // the request is valid.
    if (body.u16() != 0 || body.u16() != 0 || body.u32() != 0)
        throw WireError("the room list request is all zero");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    std::vector<uint32_t> mine;
    for (auto& [id, room] : rooms)
        if (memberOf(room, self())) mine.push_back(id);
    game::ChatRoomListReceiveVo list;
    list.sRoomCount = static_cast<uint32_t>(mine.size());
    for (uint32_t id : mine) {
        const std::vector<Line>& held = lines[key(id, ROOM)];
        // A room without lines is still listed, with the fields of a default line as its last one.
        const Line last = held.empty() ? Line{} : held.back();
        list.stRoom.push_back({0, last.sender, id, rooms[id].name, last.initials, last.name, last.text});
    }
    FrameWriter reply(CHAT_ROOM_LIST);
    // The room count goes out twice, once in the frame's head and once in the list itself.
    reply.u16(0).u16(list.sRoomCount).raw(game::FieldsWrite::bytesOf(list));
    connection.send(reply.bytes());
}

void PeerChat::answerMembers(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t id = body.u32();
    const uint32_t member = body.u32();
    const uint32_t role = body.u32();
    if (body.u32() != 0) throw WireError("the member request carries no members");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    Member* me = rooms.count(id) ? memberOf(rooms[id], self()) : nullptr;
    uint16_t result = 0;
    if (!me) {
        result = NO_SUCH;
    } else if (action == MEMBERS) {
        // The member list sends its own frames, possibly several, so it must return before the
        // single reply below.
        sendMembers(connection, action, id, 0, 0);
        return;
    } else if (action == DISMISS) {
        if (me->role != OWNER) result = NO_RIGHT;
    } else if (action == KICK || action == ROLE) {
        Member* target = memberOf(rooms[id], member);
        // The owner can neither kick itself nor change its own role. Both pointers come from the
        // same unchanged vector, so comparing them compares members.
        if (!target)
            result = NO_SUCH;
        else if (me->role != OWNER || target == me)
            result = NO_RIGHT;
    } else {
        result = NOT_SUPPORTED;
    }
    if (result != 0) {
        connection.send(PeerRequest::reply(CHAT_ROOM_OPERAT, action, result).bytes());
        return;
    }
    Room& room = rooms[id];
    if (action == DISMISS) {
        // From here on `room` refers to an erased entry, so the reply is built from the request's
        // values alone.
        rooms.erase(id);
    } else if (action == KICK) {
        room.members.erase(std::remove_if(room.members.begin(), room.members.end(),
                                          [member](const Member& m) { return m.id == member; }),
                           room.members.end());
    } else {
        memberOf(room, member)->role = static_cast<uint16_t>(role);
    }
    game::ChatRoomOperateReceiveVo done;
    done.idRoom = id;
    done.idData1 = member;
    done.nData1 = role;
    connection.send(
        PeerRequest::reply(CHAT_ROOM_OPERAT, action, 0).raw(game::FieldsWrite::bytesOf(done)).bytes());
}

// The members in frames of MEMBERS_PER_FRAME: 2 while more follow, 3 on the
// last; a list of one frame is result 0.
void PeerChat::sendMembers(PeerConnection& connection, uint16_t action, uint32_t id, uint32_t member,
                           uint32_t role) {
    // The caller must have checked that the room exists, as this lookup would otherwise create it.
    const std::vector<Member>& members = rooms[id].members;
    // Rounds up, with at least one frame so that an empty list is answered too. If
    // MEMBERS_PER_FRAME were 10, 21 members would take three frames of 10, 10 and 1, with results
    // 2, 2 and 3.
    const size_t frames = std::max<size_t>(1, (members.size() + MEMBERS_PER_FRAME - 1) / MEMBERS_PER_FRAME);
    for (size_t f = 0; f < frames; ++f) {
        const size_t from = f * MEMBERS_PER_FRAME;
        const size_t to = std::min(members.size(), from + MEMBERS_PER_FRAME);
        const uint16_t result = frames == 1 ? LIVE : (f + 1 == frames ? LAST : MORE);
        game::ChatRoomOperateReceiveVo page;
        page.idRoom = id;
        page.idData1 = member;
        page.nData1 = role;
        for (size_t i = from; i < to; ++i) {
            game::ChatRoomOperateVo& listed = page.stMember.emplace_back();
            listed.idMember = members[i].id;
            listed.sIdentify = members[i].role;
            listed.szName = members[i].name;
        }
        connection.send(PeerRequest::reply(CHAT_ROOM_OPERAT, action, result)
                            .raw(game::FieldsWrite::bytesOf(page))
                            .bytes());
    }
}

void PeerChat::answerFriend(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t other = body.u32();
    if (body.u32() != 0 || body.u32() != 0) throw WireError("the friend request carries no friends");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    uint16_t result = 0;
    const auto held = friends.find(other);
    // Only a known player can be asked, and any existing entry, pending or accepted, makes a
    // second request fail.
    if (action == REQUEST) {
        if (!players.count(other))
            result = NO_SUCH;
        else if (held != friends.end())
            result = ALREADY;
        else
            friends[other] = Friend{ASKED, 1, players[other]};
    } else if (action == ACCEPT || action == REFUSE) {
        // A request the player sent itself has relation ASKED, so the player cannot accept it on
        // the other's behalf.
        if (held == friends.end() || held->second.relation != ASKING)
            result = NO_SUCH;
        else if (action == ACCEPT)
            held->second.relation = 1;
        else
            friends.erase(held);
    } else if (action == REMOVE) {
        // Removal takes an entry of any relation, so it also withdraws a pending request.
        if (held == friends.end())
            result = NO_SUCH;
        else
            friends.erase(held);
    } else if (action != FRIENDS) {
        result = NOT_SUPPORTED;
    }
    FrameWriter reply = PeerRequest::reply(CHAT_FRIEND, action, result);
    if (result == 0) {
        game::ChatFriendReceiveVo answer;
        answer.idData = other;
        // Only the list action fills in entries, pending ones included with their relation. The
        // other actions return just the id they acted on.
        if (action == FRIENDS)
            for (const auto& [id, f] : friends) {
                game::ChatFriendVo& listed = answer.stFriend.emplace_back();
                listed.idFriend = id;
                listed.sStatus = f.online;
                listed.nRelation = f.relation;
                listed.szName = f.name;
            }
        reply.raw(game::FieldsWrite::bytesOf(answer));
    }
    connection.send(reply.bytes());
}

}  // namespace testpeer
