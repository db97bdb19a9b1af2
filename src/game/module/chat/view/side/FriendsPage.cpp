/*
 * Lays out the chat's side page as two lists in one scroll container, with the room heading
 * between them. initilize builds the parts and sends the two queries; the room rows appear only
 * when update fills the lower list from ChatData. The lists do not scroll themselves, so a change
 * in their height comes back through RESIZE to relayout, which moves what stands below. Taps leave
 * through _roomForm, _search and onShowRoomHandler, which are tested for null at the time of the
 * tap.
 */
#include "game/module/chat/view/side/FriendsPage.h"

#include <algorithm>
#include <any>

#include "engine/display/JOpenList.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleBiaoTi.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/view/side/FriendsItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double HEADING_HEIGHT = 50;
constexpr double SCROLL_TOP = 60;

size_t countOf(uint32_t relation) {
    return ChatData::getInstance().getFriendsListData(relation).size();
}

}  // namespace

FriendsPage::FriendsPage(double viewWidth, double viewHeight, KindFunction roomForm, KindFunction search)
    : engine::ViewBaseSkin(viewWidth, viewHeight),
      _roomForm(std::move(roomForm)),
      _search(std::move(search)) {}

void FriendsPage::initilize() {
    // The registration is made from this page, and dispose resets it before it takes the lists
    // down.
    _registration = InterFaceRegistration(this);
    if (auto bg = engine::SkinAssets::s9("s9_bgSekuai", _viewWidth, _viewHeight)) addChild(bg);
    _heading = std::make_shared<TitleBiaoTi>(TypeTexts::word("chat.friend"), _viewWidth, _viewWidth / 3);
    _heading->setY(5);
    _heading->setTouchable(false);
    addChild(_heading);
    // The height is kept at 1 or more: a view 50 high would otherwise give -30.
    _scroll = std::make_shared<engine::JScrollContainer>(_viewWidth, std::max(1.0, _viewHeight - 80));
    // Directly under the heading, however high its picture stands.
    _scroll->setY(std::max(SCROLL_TOP, _heading->y() + _heading->height()));
    addChild(_scroll);

    const double width = _viewWidth;
    _upper = std::make_shared<engine::JOpenList>(
        [width] { return engine::JOpenListItem::create<FriendsItem>(width); }, true);
    _upper->setIsScrollAbled(false);
    auto search = [this](uint32_t kind) {
        if (_search) _search(kind);
    };
    // The order matters. upperRow reads these rows as 0, 1 and 2, and FriendsItem::open passes the
    // last two positions to search as its kind. The friends entry has no function because opening
    // it unfolds the list instead.
    _upper->setDatas({FriendsEntry{"contents", TypeTexts::word("chat.friend"),
                                   TypeTexts::word("chat.onLineFriend"), true, nullptr},
                      FriendsEntry{"invited", TypeTexts::word("chat.invole"), "", false, search},
                      FriendsEntry{"waitting", TypeTexts::word("chat.involing"), "", false, search}});
    _upper->setVisibeRect(width, 0);
    _scroll->addChild(_upper);

    _roomHeading = std::make_shared<TitleBiaoTi>(TypeTexts::word("chat.room"), width, width / 3);
    if (auto band = engine::SkinAssets::image("img_chatListBg")) {
        band->setWidth(width);
        band->setHeight(HEADING_HEIGHT);
        band->setTouchable(false);
        _roomHeading->addChildAt(band, 0);
    }
    _roomHeading->setTouchable(false);
    _scroll->addChild(_roomHeading);
    // The row function goes through onRoomTapped, which looks up onShowRoomHandler at each tap, so
    // the handler may be set after the rows exist.
    _lower = std::make_shared<engine::JOpenList>([width, this] {
        return engine::JOpenListItem::create<FriendsItem>(width,
                                                          [this](uint32_t room) { onRoomTapped(room); });
    });
    _lower->setIsScrollAbled(false);
    _lower->setShowItemNum(1000);
    // Up to a thousand rooms: rows only for those the page shows.
    _lower->setFollowsEnclosingView(true);
    _scroll->addChild(_lower);
    // Unfolding the friends entry changes the upper list's height, and the room heading and lower
    // list have to follow it.
    for (const auto& list : {_upper, _lower})
        _listeners.emplace_back(
            list->addEventListener(engine::JOpenList::RESIZE, [this](rt::Event&) { relayout(); }));
    relayout();

    // Rooms first: their reply empties the friends, which the next reply fills again.
    ChatNetLogic::queryRoomList();
    ChatNetLogic::queryFriends();
}

// Positions are worked out from top to bottom, as each depends on the height above it. With the
// upper list at 0 and 270 high and a heading 40 high, the heading stands at 270 and the room list
// at 270 + 50 = 320.
void FriendsPage::relayout() {
    if (!_upper || !_lower) return;
    _upper->setVisibeRect(_viewWidth, 0);
    _roomHeading->setY(_upper->y() + _upper->maxVisibleHeight());
    _lower->setY(_roomHeading->y() + std::max(HEADING_HEIGHT, _roomHeading->height()));
    // Placed first: the room list takes the rows the page shows from where it stands.
    _lower->setVisibeRect(_viewWidth, 0);
    _scroll->updateShowItems();
}

// The list owns the row, so the pointer should be used at once and not kept; a later refill may
// drop or reuse the row.
FriendsItem* FriendsPage::upperRow(int index) const {
    return _upper ? dynamic_cast<FriendsItem*>(_upper->itemAt(index).get()) : nullptr;
}

FriendsItem* FriendsPage::lowerRow(int index) const {
    return _lower ? dynamic_cast<FriendsItem*>(_lower->itemAt(index).get()) : nullptr;
}

void FriendsPage::updateGameTips() {
    if (!_upper) return;
    if (FriendsItem* friends = upperRow(0); friends && friends->isOpen()) {
        // Opening the open row again makes it read the friends anew. Its height may change with
        // their number, hence the relayout.
        friends->open();
        relayout();
    }
    // The badges show the number of entries ChatData holds for each relation, so they fall to 0,
    // and hide, when an invitation list is empty.
    if (FriendsItem* sent = upperRow(1))
        sent->setUnReadCount(uint32_t(countOf(ChatFriendVo::RELATION_INVITED)));
    if (FriendsItem* got = upperRow(2))
        got->setUnReadCount(uint32_t(countOf(ChatFriendVo::RELATION_INVITER)));
}

void FriendsPage::update() {
    if (!_lower) return;
    updateGameTips();
    auto form = [this](uint32_t kind) {
        if (_roomForm) _roomForm(kind);
    };
    // Create and join must stay first, since FriendsItem::onClick turns positions 0 and 1 into
    // kinds 1 and 2. The rooms follow from row 2, so three rooms fill rows 2 to 4.
    std::vector<std::any> rows{
        FriendsEntry{"createRoom", TypeTexts::word("chat.createRoom"), "", false, form},
        FriendsEntry{"jionRoom", TypeTexts::word("chat.joinRoom"), "", false, form}};
    for (const auto& room : ChatData::getInstance().roomList()) rows.emplace_back(room);
    _lower->setDatas(std::move(rows));
    relayout();
}

void FriendsPage::onRoomTapped(uint32_t roomId) {
    if (onShowRoomHandler) onShowRoomHandler(roomId);
}

void FriendsPage::dispose() {
    // The registration and the listeners go first, so that a RESIZE sent while the lists are taken
    // down cannot reach relayout.
    _registration.reset();
    _listeners.clear();
    _roomForm = nullptr;
    _search = nullptr;
    onShowRoomHandler = nullptr;
    // The lists are disposed while the page's functions are already null, so a tap function still
    // held by a row does nothing.
    for (const auto& list : {_upper, _lower})
        if (list) list->dispose();
    _upper.reset();
    _lower.reset();
    if (_heading) _heading->dispose();
    if (_roomHeading) _roomHeading->dispose();
    _scroll.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
