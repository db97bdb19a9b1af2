// The chat's side page, room form, management page and friend pages for the
// gallery: each laid over the chat panel's content, over sample rooms,
// members and friends, as the panel shows them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/Mediator.h"
#include "engine/display/ViewBaseSkin.h"
#include "engine/manager/PanelManager.h"
#include "game/core/ViewManager.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/module/chat/view/ChatMediator.h"
#include "game/module/chat/view/friend/FriendSearchPage.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/chat/view/side/FriendsPage.h"
#include "runtime/controls/TextInput.h"

namespace chatsamples {

inline void fillChat() {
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
        auto room = std::make_shared<game::ChatRoomListVo>();
        room->idRoom = 300 + i;
        room->szRoomName = rooms[i];
        room->nUnReadCount = i == 1 ? 4 : 0;
        room->idTalker = i == 0 ? 0 : 70001;
        room->szTalkerName = i == 0 ? "" : "Ann";
        room->szInitials = i == 2 ? "NRD" : "";
        room->szText = i == 0 ? "" : "Meet at the <east> gate";
        chat.updateRoom(room);
        for (uint32_t identity = 1; identity <= 5; ++identity) {
            auto member = std::make_shared<game::ChatRoomOperateVo>();
            member->idMember = 70000 + identity;
            member->sIdentify = identity;
            member->sLookFace = identity;
            member->szName = names[identity - 1];
            chat.updateRoomPlayer(member, 300 + i);
        }
    }
}

// The chat panel with the page, made by `make` at the content's size, laid over its content.
template <typename Make>
auto overChat(Make make) -> decltype(make(0.0, 0.0)) {
    fillChat();
    engine::Pools::eventDispatcher->dispatchEventWith(
        game::ViewManager::ADD_PANEL, false,
        std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<game::ChatMediator>()));
    auto chat =
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::ChatMediator>());
    auto skin = chat ? std::dynamic_pointer_cast<game::PanelBaseSkin>(chat->skin()) : nullptr;
    if (!skin) return nullptr;
    auto page = make(double(skin->containerViewWidth()), double(skin->containerViewHeight()));
    skin->container()->addChild(page);
    return page;
}

inline void sidePage() {
    auto page = overChat([](double w, double h) {
        return engine::ViewBaseSkin::create<game::FriendsPage>(w, h, nullptr, nullptr);
    });
    if (!page) return;
    page->update();
    page->upperList()->setCurrentIndex(0);
}

inline void roomForm(uint32_t mode) {
    auto page = overChat([](double w, double h) {
        return engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, w, h);
    });
    if (!page) return;
    page->setType(mode);
    page->nameInput()->setText("Harbour_watch");
    if (page->welcomeInput()) page->welcomeInput()->setText("Welcome_aboard");
}

inline void managePage(uint32_t type, bool welcome) {
    auto page = overChat(
        [](double w, double h) { return engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, w, h); });
    if (!page) return;
    page->setType(type);
    page->setRoomId(type == game::ChatManagePage::ROOM ? 302 : 0);
    if (welcome) {
        page->showWelcome();
        page->update("Hold_the_gate", false);
    } else if (auto first = page->list()->items().empty() ? nullptr : page->list()->items().front()) {
        first->open();
        if (page->list()->items().size() > 3) page->list()->items()[3]->open();
        page->list()->updateShowItems();
    }
}

inline void friendPage(uint32_t kind) {
    auto page = overChat([](double w, double h) {
        return engine::ViewBaseSkin::create<game::FriendSearchPage>(nullptr, w, h);
    });
    if (!page) return;
    page->setType(kind);
    if (kind != game::FriendSearchPage::SEARCH) return;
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

}  // namespace chatsamples
