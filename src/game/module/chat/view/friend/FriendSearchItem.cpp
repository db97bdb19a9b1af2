/*
 * Lays out one player row and turns taps on its buttons into friend requests to the server. The
 * kind given at construction decides in initUI() which buttons exist and how much width the name
 * gets; the data set later decides only the name and the player the buttons act on. Both kinds of
 * record are told apart by the type held in the std::any, in setData() for the name and in
 * playerId() for the id.
 */
#include "game/module/chat/view/friend/FriendSearchItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double BUTTON_WIDTH = 110, BUTTON_HEIGHT = 50, TEXT_X = 80;

}  // namespace

void FriendSearchItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(ChatPageParts::touchArea(_w, HEIGHT));
    auto portrait = engine::JUnit::create<HeroUnit>();
    portrait->setUrl("hero/0.img");
    portrait->setScaleX(0.5);
    portrait->setScaleY(0.5);
    portrait->setX(10);
    portrait->setY(8);
    // The portrait takes no touches itself, so it doesn't get in the way of the row's.
    portrait->setTouchable(false);
    _title->addChild(portrait);
    // The width kept free at the right: 230 for two buttons with a gap of 10, 110 for one, 0 for a
    // sent request. In a row 600 wide the name then gets 270, 390 or 500.
    const double buttons = _kind == RECEIVED ? 2 * BUTTON_WIDTH + 10 : _kind == FOUND ? BUTTON_WIDTH : 0;
    _name = ChatPageParts::text(_w - TEXT_X - buttons - 20, 34, 22);
    _name->setHAlign(rt::HAlign::Left);  // beside the portrait
    _name->setX(TEXT_X);
    _name->setY((HEIGHT - 34) / 2);
    _title->addChild(_name);
    const double buttonY = (HEIGHT - BUTTON_HEIGHT) / 2;
    if (_kind == RECEIVED || _kind == FOUND) {
        _green = std::make_shared<GreenButton>(
            TypeTexts::word(_kind == RECEIVED ? "chat.yse" : "chat.invole"), BUTTON_WIDTH, BUTTON_HEIGHT);
        _green->setName(_kind == RECEIVED ? "acceptFriend" : "inviteFriend");
        // In a received row 600 wide this button covers 360 to 470 and the refuse button 480 to
        // 590, which leaves 10 between them and 10 at the edge. A found row has its one button at
        // 480.
        _green->setX(_w - buttons - 10);
        _green->setY(buttonY);
        _title->addChild(_green);
        _listeners.emplace_back(_green->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
            // The id is read at the tap, not when the listener is made, so the button acts on the
            // data the row holds by then. An id of 0 means no player, and nothing is sent.
            if (const uint32_t id = playerId(); id > 0) {
                if (_kind == RECEIVED)
                    ChatNetLogic::acceptFriends(id);
                else
                    ChatNetLogic::requestFriends(id);
            }
        }));
    }
    if (_kind == RECEIVED) {
        _refuse = std::make_shared<RedButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
        _refuse->setName("refuseFriend");
        // The button has no caption, only this cross; if the skin has no such image, the button
        // stays blank but still works.
        if (auto cross = engine::SkinAssets::image("img_quxiao")) {
            cross->setX((BUTTON_WIDTH - cross->width()) / 2);
            cross->setY((BUTTON_HEIGHT - cross->height()) / 2);
            cross->setTouchable(false);
            _refuse->addChild(cross);
        }
        _refuse->setX(_w - BUTTON_WIDTH - 10);
        _refuse->setY(buttonY);
        _title->addChild(_refuse);
        _listeners.emplace_back(_refuse->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
            if (const uint32_t id = playerId(); id > 0) ChatNetLogic::refuseFriends(id);
        }));
    }
}

uint32_t FriendSearchItem::playerId() const {
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // records can be tried in turn. The type must match exactly: a bare pointer or a shared_ptr to
    // const would fall through to 0. A null shared_ptr does too.
    if (const auto* found = std::any_cast<std::shared_ptr<UserNameInfo>>(&data()); found && *found)
        return (*found)->idUser;
    if (const auto* request = std::any_cast<std::shared_ptr<ChatFriendVo>>(&data()); request && *request)
        return (*request)->idFriend;
    return 0;
}

void FriendSearchItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The name field exists only after initUI(); before that the value goes to the base class
    // alone.
    if (!_name) return;
    std::string name;
    if (const auto* found = std::any_cast<std::shared_ptr<UserNameInfo>>(&value); found && *found)
        name = (*found)->getFullName();
    else if (const auto* request = std::any_cast<std::shared_ptr<ChatFriendVo>>(&value); request && *request)
        name = (*request)->getFullName();
    _name->setText(name);
}

// The row's own empty value shows nothing.
void FriendSearchItem::clear() {
    // An empty std::any matches neither record type, so the name becomes an empty text.
    setData(std::any());
}

void FriendSearchItem::dispose() {
    _listeners.clear();
    _green.reset();
    _refuse.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
