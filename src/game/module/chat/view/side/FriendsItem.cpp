/*
 * Draws one row of the side page and routes its tap, for a fixed entry or for a room. setData
 * picks showEntry or showRoom by the type held in the std::any, and each sets the texts, the
 * badge, _roomId and _onClickFunc. Those last two steer the tap: onClick treats a non-zero _roomId
 * as a room and otherwise reports the row's position, while open either hands the tap on or
 * unfolds the friend list. Rows can be refilled, so both show methods also reset what the other
 * kind may have left behind.
 */
#include "game/module/chat/view/side/FriendsItem.h"

#include <algorithm>

#include "engine/display/JIcon.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "game/module/chat/view/side/FriendsListItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 64;
constexpr double TEXT_X = 90;
constexpr uint32_t ROOM_CHAT = 3;

}  // namespace

// _tapRoom is kept apart from _onClickFunc: clear drops the current tap function, and showRoom
// takes it again from _tapRoom when the row next holds a room.
FriendsItem::FriendsItem(double viewWidth, std::function<void(uint32_t)> tapRoom)
    : _w(viewWidth), _tapRoom(std::move(tapRoom)) {}

void FriendsItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = engine::SkinAssets::s9("s9_FrameRect", _w, HEIGHT);
    if (_bg) _title->addChild(_bg);
    _title->addChild(ChatPageParts::touchArea(_w, HEIGHT));
    _icon = engine::JUnit::create<engine::JIcon>();
    _icon->setX(14);
    _icon->setY((HEIGHT - ICON_SIZE) / 2);
    _icon->setTouchable(false);
    _title->addChild(_icon);
    // The texts run from 90 to _w - 90 and so end 10 short of the badge at _w - 80. In a row 540
    // wide they are 360 wide and end at 450, with the badge at 460.
    _titleName = ChatPageParts::text(_w - TEXT_X - 90, 32, 24);
    _titleName->setX(TEXT_X);
    _titleName->setY(8);
    _title->addChild(_titleName);
    _des = ChatPageParts::text(_w - TEXT_X - 90, 46, 18, 0xE0D2B0);
    _des->setX(TEXT_X);
    _des->setY(40);
    _title->addChild(_des);
    _arrow = engine::SkinAssets::image("img_jiantou");
    if (_arrow) {
        _arrow->setX(_w - _arrow->width() - 16);
        _arrow->setY((HEIGHT - _arrow->height()) / 2);
        _arrow->setTouchable(false);
        _title->addChild(_arrow);
    }
    _badge = engine::SkinAssets::image("img_numbTipsRed");
    const double badgeX = _w - 80;
    if (_badge) {
        _badge->setX(badgeX);
        _badge->setY(10);
        _badge->setTouchable(false);
        _title->addChild(_badge);
    }
    // Without the badge picture the number still gets a box of 30 by 26 and is shown alone.
    _badgeText = ChatPageParts::text(_badge ? _badge->width() : 30, _badge ? _badge->height() : 26, 16);
    _badgeText->setHAlign(rt::HAlign::Center);
    _badgeText->setX(badgeX);
    _badgeText->setY(10);
    _title->addChild(_badgeText);
    setUnReadCount(0);
}

void FriendsItem::setUnReadCount(uint32_t value) {
    _unReadCount = value;
    if (_badge) _badge->setVisible(value > 0);
    if (_badgeText) {
        _badgeText->setVisible(value > 0);
        _badgeText->setText(value > 0 ? std::to_string(value) : "");
    }
}

// The pointer form of any_cast gives null for another type instead of throwing. A null room
// pointer or an unknown type empties the row, so stale content does not stay on it.
void FriendsItem::setData(const std::any& value) {
    const auto* room = std::any_cast<std::shared_ptr<ChatRoomListVo>>(&value);
    const auto* entry = std::any_cast<FriendsEntry>(&value);
    if ((!room || !*room) && !entry) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // Before initUI there are no texts to fill, so only the base class gets the value.
    if (!_titleName) return;
    if (entry)
        showEntry(*entry);
    else
        showRoom(**room);
}

void FriendsItem::showRoom(const ChatRoomListVo& room) {
    setUnReadCount(room.nUnReadCount);
    // The id must be non-zero for onClick to take its room branch.
    _roomId = room.idRoom;
    // Named for the control input, as a player picks a row by what it shows.
    _title->setName("chatRoom" + std::to_string(room.idRoom));
    _titleName->setText(room.szRoomName);
    _des->setText(room.getWord());
    _icon->setVisible(false);
    if (_arrow) _arrow->setVisible(false);
    _onClickFunc = _tapRoom;
}

void FriendsItem::showEntry(const FriendsEntry& entry) {
    setUnReadCount(0);
    // Zero marks the row as an entry; a room id left here would send the entry's tap down the room
    // branch in onClick.
    _roomId = 0;
    _title->setName("chatEntry_" + entry.icon);
    _titleName->setText(entry.title);
    _des->setText(entry.des);
    _icon->setVisible(!entry.icon.empty());
    if (!entry.icon.empty()) _icon->setUrl("chat/" + entry.icon + ".img");
    if (_arrow) _arrow->setVisible(entry.arrow);
    _onClickFunc = entry.onClickFunc;
}

// In the upper list, row 0 unfolds the friends, while rows 1 and 2 pass their own index, 1 or 2,
// to the entry's function. Calling this again on an open row refills the friend list, which
// FriendsPage::updateGameTips relies on.
void FriendsItem::open() {
    // The invitation entries hand their tap to the panel instead of opening.
    if (index() > 0) {
        // A copy: the panel's answer may refill this row.
        if (auto tap = _onClickFunc) tap(uint32_t(index()));
        return;
    }
    // The content part first: the friend list then stands in the page it is
    // seen through, and makes rows only for what the page shows.
    engine::JOpenListItem::open();
    openFriends();
    reBoundViewRect();
}

void FriendsItem::openFriends() {
    // The list is built on the first opening and kept; later calls only give it new data.
    if (!_friendList) {
        const double width = _w;
        _friendList = std::make_shared<engine::JOpenList>(
            [width] { return engine::JOpenListItem::create<FriendsListItem>(width); });
        _friendList->setGap(0);
        _friendList->setIsScrollAbled(false);
        _friendList->setFollowsEnclosingView(true);
        _content->addChild(_friendList);
    }
    std::vector<std::any> friends;
    for (const auto& player : ChatData::getInstance().getFriendsListData(ChatFriendVo::RELATION_FRIEND))
        friends.emplace_back(player);
    // Taken now because friends is moved into the list below and must not be read after that.
    const bool none = friends.empty();
    // Every friend the store holds is shown at once: the list does not scroll
    // itself (the side page does), so it could never pull in a page more, and
    // it makes rows only for the friends in the side page's view.
    _friendList->setShowItemNum(uint32_t(std::max<size_t>(1, friends.size())));
    _friendList->setDatas(std::move(friends));
    _friendList->setVisibeRect(_w, 0);
    // The message exists only while there are no friends, and getHeight uses its presence to
    // choose the height, so it has to be removed as soon as a friend appears.
    if (none && !_noFriend) {
        _noFriend = ChatPageParts::text(_w - 40, 30, 14);
        _noFriend->setAutoSize(rt::AutoSize::Vertical);
        _noFriend->setWordWrap(true);
        _noFriend->setText(TypeTexts::word("chat.noFriend"));
        _noFriend->setX(20);
        _noFriend->setY(8);
        _content->addChild(_noFriend);
    } else if (!none && _noFriend) {
        _noFriend->removeFromParent(true);
        _noFriend.reset();
    }
}

double FriendsItem::getHeight() const {
    if (!isOpen()) return HEIGHT;
    // The 16 covers the 8 above the message, set by its y, and 8 below it. A message 30 high makes
    // the row 90 + 30 + 16 = 136.
    if (_noFriend) return HEIGHT + _noFriend->height() + 16;
    return HEIGHT + (_friendList ? _friendList->maxVisibleHeight() : 0);
}

void FriendsItem::onClick() {
    if (_roomId > 0) {
        // The id is copied as well, since _roomId may change while the tap function runs.
        const uint32_t room = _roomId;
        // A copy: showing the room redraws the rows, this one among them.
        if (auto tap = _onClickFunc) tap(room);
        ChatData::getInstance().setUnreadNum(ROOM_CHAT, 0, room);
        // The badge is read back from the store after the count was set to 0 there; a room no
        // longer in the store leaves the badge as it is.
        if (auto record = ChatData::getInstance().getRoom(room)) setUnReadCount(record->nUnReadCount);
        return;
    }
    // Entries report their position plus one: the rows at 0 and 1 of the room list give 1 for
    // create and 2 for join.
    if (auto tap = _onClickFunc) tap(uint32_t(index()) + 1);
}

void FriendsItem::clear() {
    _onClickFunc = nullptr;
    _roomId = 0;
    // The texts, the icon and the title are touched only once initUI has made them, so an unbuilt
    // row can be cleared too.
    if (_titleName) {
        setUnReadCount(0);
        _title->setName("");
        _titleName->setText("");
        _des->setText("");
        _icon->setUrl("");
        _icon->setVisible(false);
        if (_arrow) _arrow->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void FriendsItem::dispose() {
    // The friend list is disposed here, before the base class takes down the row that holds it.
    if (_friendList) _friendList->dispose();
    _friendList.reset();
    _noFriend.reset();
    _onClickFunc = nullptr;
    _tapRoom = nullptr;
    engine::JOpenListItem::dispose();
}

}  // namespace game
