/*
 * Keeps messages by conversation, and beside them the rooms, their members and the friends, each
 * looked up by id. Incoming messages pass through update, which asks admitted for the conversation
 * before touching it, while the readers go through chatObject, which makes an empty one on demand.
 * A list runs from oldest at the front to newest at the back, and the paging and the ticker both
 * rest on that order. Known rooms and members are changed in place, so pointers held elsewhere
 * follow the change.
 */
#include "game/data/datas/ChatData.h"

#include <algorithm>

#include "game/data/CityData.h"
#include "game/data/type/ChatType.h"
#include "game/interfaces/IGamesTips.h"

namespace game {

namespace {

// Rooms is deduced with its constness, so the same search gives a const iterator to getRoom and an
// erasable one to dismiss.
template <typename Rooms>
auto findRoom(Rooms& rooms, uint32_t roomId) {
    return std::find_if(rooms.begin(), rooms.end(), [&](const auto& room) { return room->idRoom == roomId; });
}

}  // namespace

// The map's nodes do not move, so the reference stays valid while other conversations are added;
// dataDispose ends it.
ChatObject& ChatData::chatObject(uint32_t roomId, uint32_t type) {
    return _lists[{roomId, type}];
}

ChatObject* ChatData::admitted(uint32_t roomId, uint32_t type) {
    const Conversation key{roomId, type};
    // A known conversation is returned before the limit is asked, so a full store still takes
    // messages for those it already holds.
    if (auto held = _lists.find(key); held != _lists.end()) return &held->second;
    if (!_conversationLimit.admits(_lists.size())) return nullptr;
    return &_lists[key];
}

std::vector<std::shared_ptr<ChatVo>>& ChatData::getListData(uint32_t roomId, uint32_t type) {
    return chatObject(roomId, type).list;
}

void ChatData::update(const std::shared_ptr<ChatVo>& vo, bool isPush, uint32_t page, uint32_t counts) {
    if (!vo || vo->nId == 0) return;
    ChatObject* admittedObject = admitted(vo->roomId, vo->type);
    if (!admittedObject) return;
    ChatObject& object = *admittedObject;
    if (isPush) {
        // With 24 messages held, the front one goes before the new one is added, so the list stays
        // at 24.
        if (object.list.size() >= MAX) object.list.erase(object.list.begin());
        object.list.push_back(vo);
        object.hasNoData = false;
    } else if (object.list.size() < MAX) {
        // Each history message goes in front of the last, so a page has to be fed newest first: 9,
        // 8, 7 put before 10 gives 7, 8, 9, 10.
        object.list.insert(object.list.begin(), vo);
        object.hasNoData = false;
    }
    // The page is taken even when a full list has just dropped the history message. A total of 0
    // means none was sent and leaves the stored one alone.
    object.page = page;
    if (counts != 0) object.counts = counts;
    if (isPush && vo->type != ChatType::WOD && vo->type != currentType) {
        ++object.unRead;
        InterFaceManager::getInstance().update(&IGamesTips::updateGameTips);
    }
}

uint32_t ChatData::hasMoreData(uint32_t roomId, uint32_t type) {
    const ChatObject& object = chatObject(roomId, type);
    // With 8 of 20 messages held and page 1 stored, the answer is 2; with 20 of 20 it is 0.
    return object.list.size() < object.counts ? object.page + 1 : 0;
}

std::string ChatData::getNearWords() {
    // The two newest of each list, newest first.
    std::vector<std::shared_ptr<ChatVo>> newest;
    for (uint32_t type : {ChatType::WOD, ChatType::ALA}) {
        const auto& list = getListData(0, type);
        // The newest sits at the back, so a list of 5 gives indexes 4 and 3, and a list of 1 gives
        // index 0 alone.
        for (size_t i = 0; i < 2 && i < list.size(); ++i) newest.push_back(list[list.size() - 1 - i]);
    }
    if (newest.empty()) return {};
    // World messages were gathered first, and the stable sort keeps them ahead of alliance ones
    // sent at the same time. World times 50 and 30 with alliance times 40 and 20 give 50, 40, 30,
    // 20, so the ticker shows 40 above 50.
    std::stable_sort(newest.begin(), newest.end(),
                     [](const auto& a, const auto& b) { return a->nSendTime > b->nSendTime; });
    const auto& last = newest.front();
    if (last->isSystem()) return last->getOutWord(true);
    if (newest.size() == 1) return last->getOutWord();
    return newest[1]->getOutWord() + "\n" + last->getOutWord();
}

void ChatData::updateRoom(const std::shared_ptr<ChatRoomListVo>& listVo) {
    auto held = getRoom(listVo->idRoom);
    if (!held) {
        if (_roomLimit.admits(_roomList.size())) _roomList.push_back(listVo);
        return;
    }
    held->idTalker = listVo->idTalker;
    held->nUnReadCount = listVo->nUnReadCount;
    held->szInitials = listVo->szInitials;
    held->szRoomName = listVo->szRoomName;
    held->szTalkerName = listVo->szTalkerName;
    held->szText = listVo->szText;
}

std::shared_ptr<ChatRoomListVo> ChatData::getRoom(uint32_t roomId) const {
    auto it = findRoom(_roomList, roomId);
    return it == _roomList.end() ? nullptr : *it;
}

void ChatData::dismiss(uint32_t roomId) {
    auto it = findRoom(_roomList, roomId);
    if (it != _roomList.end()) _roomList.erase(it);
}

bool ChatData::isJoin(const std::string& name) const {
    return std::any_of(_roomList.begin(), _roomList.end(),
                       [&](const auto& room) { return room->szRoomName == name; });
}

void ChatData::clearRoom() {
    _roomList.clear();
    _members.clear();
    _friends.clear();
}

ChatData::Members ChatData::getRoomPlayerList(uint32_t roomId, uint32_t idy) {
    // A look at a room makes no member list: only members do, within the limit.
    auto room = _members.find(roomId);
    if (room == _members.end()) return {};
    const MemberList& list = room->second.list;
    if (idy == 0) return list.records();
    Members out;
    for (uint32_t id : list.keys())
        if (auto vo = list.get(id); vo && vo->sIdentify == idy) out.push_back(vo);
    return out;
}

std::shared_ptr<ChatRoomOperateVo> ChatData::member(uint32_t roomId, uint32_t idMember) {
    auto room = _members.find(roomId);
    return room == _members.end() ? nullptr : room->second.list.get(idMember);
}

// A new member passes up to two limits: the one on member lists when the room has none yet, then
// the room's own. A known member passes neither, so updates still arrive when both are full.
void ChatData::updateRoomPlayer(const std::shared_ptr<ChatRoomOperateVo>& vo, uint32_t roomId) {
    auto held = member(roomId, vo->idMember);
    if (!held) {
        auto room = _members.find(roomId);
        if (room == _members.end()) {
            // A room of a server's own making counts against the member lists' limit.
            if (!_memberListLimit.admits(_members.size())) return;
            room = _members.emplace(roomId, RoomMembers(roomId)).first;
        }
        RoomMembers& members = room->second;
        if (members.limit.admits(members.list.size())) members.list.put(vo->idMember, vo);
        return;
    }
    held->nData = vo->nData;
    held->sIdentify = vo->sIdentify;
    held->sLookFace = vo->sLookFace;
    held->szInitials = vo->szInitials;
    held->szName = vo->szName;
}

void ChatData::kickRoomPlayer(uint32_t roomId, uint32_t idMember) {
    if (auto room = _members.find(roomId); room != _members.end()) room->second.list.remove(idMember);
}

void ChatData::identityRoomPlayer(uint32_t roomId, uint32_t idMember, uint32_t idy) {
    if (auto held = member(roomId, idMember)) held->sIdentify = idy;
}

// The result 0 also covers a player record that is not loaded yet, so it does not by itself prove
// that the player is outside the room.
uint32_t ChatData::getMyIdfyInRoom(uint32_t roomId, uint32_t playerId) {
    if (playerId == 0) {
        if (!CityData::cityDataFull) return 0;
        playerId = CityData::cityDataFull->cityId;
    }
    auto held = member(roomId, playerId);
    return held ? held->sIdentify : 0;
}

ChatData::Friends ChatData::getFriendsListData(uint32_t relation) const {
    Friends out;
    for (const auto& vo : _friends.records())
        if (vo->nRelation == relation) out.push_back(vo);
    return out;
}

void ChatData::dataDispose() {
    sending = false;
    needHint = false;
    _lists.clear();
    _roomList.clear();
    _members.clear();
    _friends.clear();
}

}  // namespace game
