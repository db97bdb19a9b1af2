#include "game/module/chat/view/ChatPages.h"

#include <memory>
#include <string>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game::ChatPages {

namespace {

rt::DisplayObjectPtr emptyPage(const std::string& name, double width, double height) {
    auto page = std::make_shared<rt::Sprite>();
    page->setName(name);
    if (auto ground = engine::SkinAssets::s9("s9_bgSekuai", width, height)) page->addChild(ground);
    return page;
}

}  // namespace

rt::DisplayObjectPtr sidePage(ChatSkin&, double width, double height) {
    return emptyPage("chatSidePage", width, height);
}

rt::DisplayObjectPtr createOrJoinPage(uint32_t kind, double width, double height, std::function<void()>) {
    return emptyPage("chatCreateRoomPage" + std::to_string(kind), width, height);
}

rt::DisplayObjectPtr searchPage(uint32_t kind, double width, double height) {
    return emptyPage("chatFriendSearchPage" + std::to_string(kind), width, height);
}

rt::DisplayObjectPtr managePage(uint32_t type, uint32_t, double width, double height,
                                std::function<void(bool)>) {
    return emptyPage("chatManagePage" + std::to_string(type), width, height);
}

}  // namespace game::ChatPages
