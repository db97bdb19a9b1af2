// The chat's side page, room form, management page and friend pages for the
// gallery, each opened by the chat panel's own way to it (the side button,
// the side page's entries, a channel's manage button), over sample rooms,
// members and friends.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display/JOpenList.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/module/chat/view/friend/FriendSearchPage.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/chat/view/side/FriendsPage.h"
#include "runtime/controls/TextInput.h"

namespace chatpagesamples {

// The rooms "Harbour", "Lantern" and "Keep" (the player's own).
inline constexpr uint32_t FIRST_ROOM = 300, KEEP = 302;

// Friends of every relation and three rooms with a member of every identity;
// `own` is the player's city id, the owner of "Keep".
inline void fill(uint32_t own) {
    auto& chat = game::ChatData::getInstance();
    chat.dataDispose();
    const char* names[] = {"Ann", "Bob", "Cid", "Ana", "Anders", "Dara"};
    const uint32_t relations[] = {1, 1, 4, 4, 2, 1};
    for (uint32_t i = 0; i < 6; ++i) {
        auto vo = std::make_shared<game::ChatFriendVo>();
        vo->idFriend = 70001 + i;
        vo->szName = names[i];
        vo->szInitials = i == 3 ? "NRD" : "";
        vo->nRelation = relations[i];
        vo->sStatus = i % 2 == 0 ? 1 : 0;
        chat.updateFriends(vo);
    }
    const char* rooms[] = {"Harbour", "Lantern", "Keep"};
    for (uint32_t i = 0; i < 3; ++i) {
        const uint32_t id = FIRST_ROOM + i;
        auto room = std::make_shared<game::ChatRoomListVo>();
        room->idRoom = id;
        room->szRoomName = rooms[i];
        room->nUnReadCount = i == 1 ? 4 : 0;
        room->idTalker = i == 0 ? 0 : 70001;
        room->szTalkerName = i == 0 ? "" : "Ann";
        room->szInitials = i == 2 ? "NRD" : "";
        room->szText = i == 0 ? "" : "Meet at the <east> gate";
        chat.updateRoom(room);
        for (uint32_t identity = 1; identity <= 5; ++identity) {
            auto member = std::make_shared<game::ChatRoomOperateVo>();
            const bool mine = id == KEEP && identity == 1;
            member->idMember = mine ? own : 70000 + identity;
            member->sIdentify = identity;
            member->sLookFace = 1 + (identity - 1) % 4;  // the sample's four portraits
            member->szName = mine ? "Harrowgate" : names[identity - 1];
            chat.updateRoomPlayer(member, id);
        }
    }
}

// The side page slid in beside the panel, its rows filled as the room-list
// reply fills them and the friends entry open; `settle` lets the slide end.
template <typename Settle>
void sidePage(game::ChatSkin& chat, Settle settle) {
    chat.toggleSidePage();
    settle();
    auto page = std::dynamic_pointer_cast<game::FriendsPage>(chat.sidePage());
    if (!page) return;
    page->update();
    page->upperList()->setCurrentIndex(0);
}

// The room form of that mode, from the side page's entry, with its texts typed.
template <typename Settle>
void roomForm(game::ChatSkin& chat, uint32_t mode, Settle settle) {
    chat.openCreateOrJoin(mode);
    settle();
    auto page = std::dynamic_pointer_cast<game::ChatCreateRoomPage>(chat.overlayPage());
    if (!page) return;
    page->nameInput()->setText("Harbour_watch");
    if (page->welcomeInput()) page->welcomeInput()->setText("Welcome_aboard");
}

// The management page from the manage button: of "Keep" on its own
// channel, or of the alliance chat on the panel opened on it; with
// `welcome`, its welcome sub-page.
inline void managePage(game::ChatSkin& chat, uint32_t type, bool welcome) {
    if (type == game::ChatManagePage::ROOM) {
        chat.openRoom(KEEP);
        // The member reply tells the owner's button to show.
        chat.updateRoomList(KEEP);
    }
    chat.onManage();
    auto page = std::dynamic_pointer_cast<game::ChatManagePage>(chat.overlayPage());
    if (!page) return;
    if (welcome) {
        page->showWelcome();
        page->update("Hold_the_gate", false);
    } else if (auto first = page->list()->items().empty() ? nullptr : page->list()->items().front()) {
        first->open();
        if (page->list()->items().size() > 3) page->list()->items()[3]->open();
        page->list()->updateShowItems();
    }
}

// A friend page from the side page's invitation entry; the search page with an answer.
inline void friendPage(game::ChatSkin& chat, uint32_t kind) {
    chat.openSearch(kind);
    auto page = std::dynamic_pointer_cast<game::FriendSearchPage>(chat.overlayPage());
    if (!page || kind != game::FriendSearchPage::SEARCH) return;
    page->input()->setText("An");
    std::vector<std::shared_ptr<game::UserNameInfo>> found;
    for (const auto& [id, tag, name] : {std::tuple<uint32_t, const char*, const char*>{70004, "NRD", "Ana"},
                                        {70005, "", "Anders"},
                                        {70009, "", "Annika"}}) {
        auto player = std::make_shared<game::UserNameInfo>();
        player->idUser = id;
        player->szAllianceInitials = tag;
        player->szName = name;
        found.push_back(player);
    }
    page->update(found);
}

}  // namespace chatpagesamples
