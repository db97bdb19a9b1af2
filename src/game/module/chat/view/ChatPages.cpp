#include "game/module/chat/view/ChatPages.h"

#include <any>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/display/SkinAssets.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/module/chat/view/friend/FriendSearchPage.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/chat/view/side/FriendsPage.h"
#include "runtime/display/Scale9Image.h"

namespace game::ChatPages {

namespace {

// A laid-over page stands on a ground of its own, which hides and takes the
// touches of the panel's tabs, header and list under it.
template <typename Page>
std::shared_ptr<Page> grounded(std::shared_ptr<Page> page, double width, double height) {
    if (auto ground = engine::SkinAssets::s9("s9_bgSekuai", width, height)) page->addChildAt(ground, 0);
    return page;
}

}  // namespace

rt::DisplayObjectPtr sidePage(ChatSkin& panel, double width, double height) {
    ChatSkin* chat = &panel;
    // The panel drops the page before it goes itself, so the page may call it back.
    auto page = engine::ViewBaseSkin::create<FriendsPage>(
        width, height, [chat](uint32_t kind) { chat->openCreateOrJoin(kind); },
        [chat](uint32_t kind) { chat->openSearch(kind); });
    page->setName("chatSidePage");
    page->onShowRoomHandler = [chat](uint32_t roomId) { chat->openRoom(roomId); };
    return page;
}

rt::DisplayObjectPtr createOrJoinPage(uint32_t kind, double width, double height,
                                      std::function<void()> back) {
    auto page = grounded(engine::ViewBaseSkin::create<ChatCreateRoomPage>(
                             [back = std::move(back)](const std::any&) {
                                 // The page goes while this runs; keep what it calls.
                                 if (auto run = back) run();
                             },
                             width, height),
                         width, height);
    page->setName("chatCreateRoomPage");
    page->setType(kind);
    return page;
}

rt::DisplayObjectPtr searchPage(uint32_t kind, double width, double height) {
    // The page never closes itself: the panel takes it away when it shows a channel.
    auto page =
        grounded(engine::ViewBaseSkin::create<FriendSearchPage>(nullptr, width, height), width, height);
    page->setName("chatFriendSearchPage");
    page->setType(kind);
    return page;
}

rt::DisplayObjectPtr managePage(uint32_t type, uint32_t roomId, double width, double height,
                                std::function<void(bool)> back) {
    auto page = grounded(engine::ViewBaseSkin::create<ChatManagePage>(
                             [back = std::move(back)](const std::any& event) {
                                 // Only the dismiss dialog's close carries its button, a number.
                                 const bool dissolved = event.type() == typeid(uint32_t);
                                 if (auto run = back) run(dissolved);
                             },
                             width, height),
                         width, height);
    page->setName("chatManagePage");
    page->setType(type);
    page->setRoomId(roomId);
    return page;
}

void refreshSidePage(const rt::DisplayObjectPtr& page, bool rooms) {
    auto side = std::dynamic_pointer_cast<FriendsPage>(page);
    if (!side) return;
    if (rooms)
        side->update();
    else
        side->updateGameTips();
}

}  // namespace game::ChatPages
