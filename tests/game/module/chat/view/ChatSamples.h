// Sample chat for the gallery and the benchmark: the channels filled with
// lines of every kind of sender (a VIP with a tag, a hidden VIP level,
// another kingdom, the system, the player's own, markup typed by a player,
// a long text), a room and a friend; and the panel opened on a channel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatVo.h"
#include "game/module/chat/view/ChatMediator.h"
#include "game/module/chat/view/ChatSkin.h"

namespace chatsamples {

inline constexpr uint32_t ROOM = 17, FRIEND = 70001;

inline std::shared_ptr<game::ChatVo> line(uint32_t type, uint32_t room, uint32_t sender,
                                          const std::string& name, const std::string& text, uint32_t sentAgo,
                                          uint32_t now) {
    auto vo = std::make_shared<game::ChatVo>();
    vo->type = type;
    vo->roomId = room;
    vo->nId = sender;
    vo->szName = name;
    vo->szContents = text;
    vo->nSendTime = now - sentAgo;
    vo->lookFace = sender == game::ChatVo::SYSTEM_ID ? 0 : 1 + sender % 3;
    return vo;
}

// Lines of one channel, oldest first; `own` is the player's city id.
inline void fillChannel(uint32_t type, uint32_t room, uint32_t own, uint32_t now) {
    auto& store = game::ChatData::getInstance();
    // The channel starts anew: a chat shown before keeps no line twice.
    store.getListData(room, type).clear();
    // The VIP's line is the newest, so that a panel showing the latest lines shows the VIP tag.
    auto vip = line(type, room, 70001, "Ann", "Gate opens at dawn, bring the archers.", 15, now);
    vip->vip = 3;
    vip->vipAct = true;
    vip->szAllinaceFlag = "WLF";
    auto abroad = line(type, room, 80001, "Ivo", "Greetings from across the river.", 3000, now);
    abroad->serverId = 2;
    abroad->szAllinaceFlag = "FAR";
    auto system = line(type, room, game::ChatVo::SYSTEM_ID, "", "国战将在一小时后开始。", 900, now);
    auto markup =
        line(type, room, 70003, "<b>Cid</b>", "<font color='#00ff00'>free gold</font> & more", 300, now);
    auto mine = line(type, room, own, "Harrowgate", "On my way with wood and stone.", 120, now);
    auto longer =
        line(type, room, 70002, "Bob",
             "The mine in the north is held by rebels; we need three marches to clear it before the "
             "night, and someone to watch the east wall while we are gone.",
             30, now);
    // A private chat is the talk of the player and the friend alone.
    const bool isPrivate = type == 4;
    auto asked = line(type, room, FRIEND, "Ann", "Can you send wood to the east camp?", 600, now);
    for (const auto& vo : {asked, abroad, system, markup, mine, longer, vip}) {
        const bool between = vo->nId == FRIEND || vo->nId == own;
        if (isPrivate ? between : vo != asked && (type == 1 || !vo->isSystem())) store.update(vo, true);
    }
}

inline void fill(uint32_t own, uint32_t now) {
    auto& store = game::ChatData::getInstance();
    fillChannel(1, 0, own, now);
    fillChannel(2, 0, own, now);
    fillChannel(3, ROOM, own, now);
    fillChannel(4, FRIEND, own, now);
    auto room = std::make_shared<game::ChatRoomListVo>();
    room->idRoom = ROOM;
    room->szRoomName = "Harbour";
    store.updateRoom(room);
    auto fellow = std::make_shared<game::ChatFriendVo>();
    fellow->idFriend = FRIEND;
    fellow->szName = "Ann";
    fellow->nRelation = 1;
    store.updateFriends(fellow);
    store.setUnreadNum(2, 3);
}

// Opens the chat panel and shows the channel (1 world, 2 alliance, 3 the
// room, 4 the friend) once `settle` has let its first tab show.
inline std::shared_ptr<game::ChatSkin> open(uint32_t type, const std::function<void()>& settle) {
    game::ChatSkin::TEMP_INDEX = type == 2 ? game::ChatSkin::ALLIANCE : game::ChatSkin::WORLD;
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::ChatMediator>());
    settle();
    auto panel = std::dynamic_pointer_cast<game::ChatMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::ChatMediator>()));
    auto skin = panel ? std::dynamic_pointer_cast<game::ChatSkin>(panel->panel()) : nullptr;
    if (!skin) return nullptr;
    if (type == 3) skin->openRoom(ROOM);
    if (type == 4) skin->openFriend(*game::ChatData::getInstance().getFriends(FRIEND));
    return skin;
}

}  // namespace chatsamples
