/*
 * Shows one friend with a status dot and turns a tap into a bus event. The friend stays in the
 * row's data, from which onClick reads it again.
 */
#include "game/module/chat/view/side/FriendsListItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/Jline.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr uint32_t PRIVATE_CHAT = 4;
constexpr uint32_t ONLINE = 1;

// Gives null both for a value of another type and for a held null pointer, so callers need one
// test.
std::shared_ptr<ChatFriendVo> friendOf(const std::any& value) {
    const auto* held = std::any_cast<std::shared_ptr<ChatFriendVo>>(&value);
    return held ? *held : nullptr;
}

}  // namespace

void FriendsListItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(ChatPageParts::touchArea(_w, HEIGHT));
    _name = ChatPageParts::text(_w - 60, 32, 22);
    _name->setX(50);
    _name->setY((HEIGHT - 32) / 2);
    _title->addChild(_name);
    auto line = std::make_shared<Jline>(_w);
    line->setY(HEIGHT - 2);
    line->setTouchable(false);
    _title->addChild(line);
}

void FriendsListItem::setData(const std::any& value) {
    // Each fill adds a new dot to the title, so the old one must go first or a refilled row would
    // show two. A value without a friend leaves the row empty.
    clear();
    auto player = friendOf(value);
    if (!player || !_name) return;
    engine::JOpenListItem::setData(value);
    _title->setName("chatFriend" + std::to_string(player->idFriend));
    _name->setText(player->getFullName());
    _dot = engine::SkinAssets::image(player->sStatus == ONLINE ? "img_tipsGreen" : "img_tipsRed");
    if (_dot) {
        _dot->setX(15);
        _dot->setY((HEIGHT - _dot->height()) / 2);
        _dot->setTouchable(false);
        _title->addChild(_dot);
    }
}

void FriendsListItem::clear() {
    if (_dot) _dot->removeFromParent(true);
    _dot.reset();
    if (_title) _title->setName("");
    if (_name) _name->setText("");
    engine::JOpenListItem::clear();
}

void FriendsListItem::onClick() {
    auto player = friendOf(data());
    if (!player) return;
    // The unread count is zeroed before the event, so listeners already find it cleared. Without a
    // bus the count is still reset, but no chat is asked for.
    ChatData::getInstance().setUnreadNum(PRIVATE_CHAT, 0, player->idFriend);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::CHAT_SHOW_PLAYERCHAT, false, player);
}

}  // namespace game
