/*
 * Runs the chat panel: two tabs, a header, one message list and a send box, with a side page that
 * slides in and an overlay that covers the content. World, alliance, room and friend all show
 * through showLines(), which closes the overlay and refills the same list from ChatData. Setting
 * the list's type also sets the store's current type, by which update() drops news of other types.
 * Rooms and friends have no tab, so showing them clears the selection. initialize() builds the
 * parts before a tab is shown, and dispose() stops pending callbacks before taking the parts down.
 */
#include "game/module/chat/view/ChatSkin.h"

#include <algorithm>
#include <any>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/TextSendBox.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/view/ChatList.h"
#include "game/module/chat/view/ChatPages.h"
#include "game/module/chat/view/ChatSendRules.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double BAR_BUTTON = 70;
constexpr double EDGE = 10;

constexpr double ICON_MARGIN = 6;

std::shared_ptr<engine::JButton> iconButton(std::shared_ptr<engine::JButton> button, const char* name,
                                            const char* icon) {
    button->setName(name);
    if (auto image = engine::SkinAssets::image(icon)) {
        image->setTouchable(false);
        // An icon button grows to its icon and padding: both are chosen so that it keeps its size.
        const double side = std::min(button->width(), button->height());
        const double larger = std::max(image->width(), image->height());
        // Shrinks a large icon and never enlarges a small one: a 70 by 70 button leaves 70 - 2 * 6
        // = 58, so an icon 116 wide gets 58 / 116 = 0.5 and one 40 wide keeps 1.
        const double scale = larger > side - 2 * ICON_MARGIN ? (side - 2 * ICON_MARGIN) / larger : 1;
        image->setScaleX(scale);
        image->setScaleY(scale);
        // The padding fills what the icon leaves free: 58 on a side of 70 gives 6, and 40 gives
        // 15.
        button->setIconPading(int(std::max(0.0, (side - larger * scale) / 2)));
        button->setIcon(image);
    }
    return button;
}

constexpr uint32_t SELECTED_TAB_TEXT = 0x3b2508;

bool inAlliance() {
    return CityData::player && CityData::player->allianceId > 0;
}

}  // namespace

// Any value but the alliance tab gives the world tab, and so does the alliance tab once the player
// is in no alliance.
uint32_t ChatSkin::shownTab() {
    return TEMP_INDEX == ALLIANCE && inAlliance() ? ALLIANCE : WORLD;
}

void ChatSkin::initialize() {
    PanelBaseSkin::initialize();
    // Without a container none of the parts below is built and their pointers stay null, which
    // update(), onSendHandler() and others test for.
    if (!_container) return;
    centreContainer();
    const double width = containerViewWidth(), height = containerViewHeight();
    buildTopBar();
    buildTabs(width);
    buildHeader(width);
    const double listTop = TAB_HEIGHT + HEADER_HEIGHT;
    // A view too short for the tabs, header and send box still leaves the list a height of 1, not
    // a negative one.
    const double listHeight = std::max(1.0, height - listTop - SEND_BOX_HEIGHT);
    if (auto ground = engine::SkinAssets::s9("s9_bgSekuai", width, listHeight)) {
        ground->setY(listTop);
        ground->setTouchable(false);
        _container->addChild(ground);
    }
    _list = std::make_shared<ChatList>(width, listHeight);
    _list->setY(listTop);
    _container->addChild(_list);
    _sendBox = std::make_shared<TextSendBox>(width, SEND_BOX_HEIGHT,
                                             TextSendBox::Style{.maxChars = MAX,
                                                                .sendLabel = TypeTexts::word("chat.send"),
                                                                .inputName = INPUT_NAME,
                                                                .buttonName = SEND_BUTTON,
                                                                .multiline = true});
    _sendBox->setY(listTop + listHeight);
    _sendBox->setSendHandler([this] { onSendHandler(); });
    _container->addChild(_sendBox);
    updateGameTips();

    _registration = InterFaceRegistration(this);
    if (auto bus = engine::Pools::eventDispatcher) {
        _listeners.push_back(bus->addEventListener(EventType::CHAT_SHOW_PLAYERCHAT, [this](rt::Event& e) {
            // The pointer form of any_cast gives null for data of another type instead of
            // throwing, so such an event, or one with a null friend, is ignored.
            if (const auto* vo = std::any_cast<std::shared_ptr<ChatFriendVo>>(&e.data()); vo && *vo)
                openFriend(**vo);
        }));
        _listeners.push_back(
            bus->addEventListener(EventType::HIDE_CREATE_ROOM, [this](rt::Event&) { closeCreateOrJoin(); }));
    }
    // Read once: later sends use this value for as long as the panel lives.
    _chatLevel = ChatSendRules::chatLevel();
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) {
        showFirstTab();
        return;
    }
    // The callback holds a bare `this`, so the handle is kept for dispose() to cancel if the panel
    // closes before the delay is over.
    _firstTab = juggler->delayCall(
        [this] {
            _firstTab.reset();
            showFirstTab();
        },
        FIRST_TAB_DELAY);
}

void ChatSkin::buildTopBar() {
    // The frame's own back and gold buttons give way to the close and side-page buttons.
    const double y = btn_back ? btn_back->y() : EDGE;
    for (auto* frameButton : {&btn_back, &btn_gold})
        if (*frameButton) (*frameButton)->removeFromParent();
    _closeButton = std::make_shared<CloseButton>(BAR_BUTTON);
    _closeButton->setName(CLOSE_BUTTON);
    _closeButton->setX(EDGE);
    _closeButton->setY(y);
    mShow->addChild(_closeButton);
    _side = iconButton(std::make_shared<GreenButton>("", BAR_BUTTON, BAR_BUTTON), SIDE_BUTTON, "img_more");
    _side->setX(frameWidth() - BAR_BUTTON - EDGE);
    _side->setY(y);
    mShow->addChild(_side);
    _listeners.push_back(_closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_close) _close();
    }));
    _listeners.push_back(
        _side->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { toggleSidePage(); }));
}

void ChatSkin::buildTabs(double width) {
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    // Whole widths only: a width of 641 gives two tabs of 320 and leaves the last unit free.
    const double tabWidth = std::floor(width / 2);
    for (uint32_t i = 0; i < 2; ++i) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn3Up", "s9_tabBtn3Down", tabWidth, TAB_HEIGHT,
                                               TypeTexts::word(i == WORLD ? "chat.world" : "chat.alliance"));
        tab->setName("chatTab" + std::to_string(i));
        // White does not read on the gold of the selected tab.
        tab->setSelectedTxtColor(SELECTED_TAB_TEXT);
        // The order matters: the badge below and reselectTab() look the tabs up here by index.
        _tabButtons.push_back(tab);
        buttons.push_back(tab);
    }
    _badge = std::make_shared<JTips>();
    _badge->setX(tabWidth - _badge->width() - 4);
    _badge->setY(2);
    _badge->setTouchable(false);
    _tabButtons[ALLIANCE]->addChild(_badge);
    _tabGroup = std::make_shared<engine::JTabButtonGroup>(0);
    _tabGroup->addButtons(buttons);
    _container->addChild(_tabGroup);
    _listeners.push_back(_tabGroup->addEventListener("change", [this](rt::Event&) { onTabChange(); }));
}

void ChatSkin::buildHeader(double width) {
    if (auto strip = engine::SkinAssets::image("img_LianMengBiaoTou")) {
        strip->setWidth(width);
        strip->setHeight(HEADER_HEIGHT);
        strip->setY(TAB_HEIGHT);
        strip->setTouchable(false);
        _container->addChild(strip);
    }
    _title = engine::JTextField::line(width, HEADER_HEIGHT, 24);
    _title->setName("chatTitle");
    _title->setHAlign(rt::HAlign::Center);
    _title->setVAlign(rt::VAlign::Center);
    _title->setY(TAB_HEIGHT);
    _container->addChild(_title);
    const double size = HEADER_HEIGHT - 6;
    _manage = iconButton(std::make_shared<GreenButton>("", size, size), MANAGE_BUTTON, "img_more");
    _manage->setX(width - size - 4);
    _manage->setY(TAB_HEIGHT + 3);
    _manage->setVisible(false);
    _container->addChild(_manage);
    _listeners.push_back(
        _manage->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onManage(); }));
}

void ChatSkin::showFirstTab() {
    TEMP_INDEX = shownTab();
    // If the wanted tab is selected already, the handler is called by hand; otherwise setting the
    // index calls it through the "change" event.
    if (_tabGroup->selectedIndex() == int(TEMP_INDEX))
        onTabChange();
    else
        _tabGroup->setSelectedIndex(int(TEMP_INDEX));
}

int ChatSkin::selectedTab() const {
    return _tabGroup ? _tabGroup->selectedIndex() : -1;
}

void ChatSkin::onTabChange() {
    const int tab = selectedTab();
    if (tab == int(WORLD)) {
        showWorld();
    } else if (tab == int(ALLIANCE)) {
        if (inAlliance()) {
            showAlliance();
        } else {
            // Moving the selection back raises "change" again, and that second pass through this
            // handler shows the world channel.
            _tabGroup->setSelectedIndex(int(WORLD));
            engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("chat.error2"),
                                 engine::JAlert::OK);
        }
    }
}

void ChatSkin::showLines(uint32_t type, uint32_t id, uint32_t nextPage) {
    // A channel shown in the form's place: the tab it remembered no longer applies.
    _rememberedTab = -2;
    // The new channel has its own manage button state by now. A value left here would stop
    // setOverlay() from recording that state and would later bring back the old channel's.
    _manageUnderPage.reset();
    closeOverlay();
    ChatData& store = ChatData::getInstance();
    // clear() also zeroes the type (in the store too), the room id and the next page, so it must
    // come before the setters below.
    _list->clear(false, true);
    _list->setType(type);
    _list->setRoomId(type == ChatType::ROM ? int32_t(id) : 0);
    // clear() leaves the friend id alone, so the last friend's id stays while other channels show;
    // it has meaning only while the type is FRI.
    if (type == ChatType::FRI) _list->setFId(id);
    _list->setCanAskMore(nextPage);
    _list->setLines(store.getListData(id, type));
    _list->goBottom();
}

void ChatSkin::showWorld() {
    _title->setText(TypeTexts::serverName(CityData::player ? CityData::player->serverGroup : 0));
    _manage->setVisible(false);
    // World chat never pages.
    showLines(ChatType::WOD, 0, 0);
}

void ChatSkin::showAlliance() {
    ChatData& store = ChatData::getInstance();
    const auto& player = CityData::player;
    _title->setText(player ? player->allianceName : "");
    // Rank 5 and above sees the manage button; without a player it stays hidden.
    _manage->setVisible(player && player->sRank >= 5);
    showLines(ChatType::ALA, 0, store.hasMoreData(0, ChatType::ALA));
    // The zero must be stored before updateGameTips(), which reads the badge's number from the
    // store.
    store.setUnreadNum(ChatType::ALA, 0);
    updateGameTips();
}

void ChatSkin::showRoom(uint32_t roomId) {
    ChatData& store = ChatData::getInstance();
    const auto room = store.getRoom(roomId);
    // An unknown room returns before the title, button or list is touched, so the former channel
    // stays on screen.
    if (!room) return;
    _title->setText(room->szRoomName);
    // Must run before showLines(), which drops the remembered state. The button's value for this
    // room is set by updateRoomList().
    restoreManageButton();
    showLines(ChatType::ROM, roomId, store.hasMoreData(roomId, ChatType::ROM));
    // The unread count lives both in the room and in the store; both are zeroed before the side
    // page draws its rows again.
    room->nUnReadCount = 0;
    store.setUnreadNum(ChatType::ROM, 0, roomId);
    ChatPages::refreshSidePage(_sidePage, true);
    clearTabSelection();
}

void ChatSkin::showFriend(uint32_t friendId) {
    ChatData& store = ChatData::getInstance();
    const auto vo = store.getFriends(friendId);
    if (!vo) return;
    _title->setText(vo->szName);
    _manage->setVisible(true);
    showLines(ChatType::FRI, friendId, store.hasMoreData(friendId, ChatType::FRI));
    clearTabSelection();
}

void ChatSkin::openRoom(uint32_t roomId) {
    slideSidePageBack();
    clearTabSelection();
    showRoom(roomId);
    // Only a channel with no stored lines asks for page 1; otherwise the stored lines stand and
    // older pages come by pulling the list.
    if (ChatData::getInstance().hasNoData(roomId, ChatType::ROM)) ChatNetLogic::queryRoom(roomId, 1);
    ChatNetLogic::qurtyListMember(roomId);
}

void ChatSkin::openFriend(const ChatFriendVo& vo) {
    slideSidePageBack();
    clearTabSelection();
    showFriend(vo.idFriend);
    if (ChatData::getInstance().hasNoData(vo.idFriend, ChatType::FRI))
        ChatNetLogic::queryFriend(vo.idFriend, 1);
}

void ChatSkin::update(uint32_t type, uint32_t id) {
    if (!_list || type != ChatData::getInstance().currentType) return;
    switch (type) {
        // With room 7 on screen, a line for room 7 redraws the list and one for room 9 raises room
        // 9's count. With the room form open, news of room 9 shows that room instead, and
        // showLines() closes the form.
        case ChatType::ROM:
            // A line of another room waits as unread; a room just made or joined opens.
            if (_list->type() == ChatType::ROM && uint32_t(_list->roomId()) != id &&
                _overlayKind != Overlay::CreateOrJoin)
                countUnread(type, id);
            else
                redrawSoon(type, id);
            break;
        case ChatType::FRI:
            if (_list->fId() != id)
                countUnread(type, id);
            else
                redrawSoon(type, id);
            break;
        default:
            redrawSoon(type, id);
            break;
    }
}

void ChatSkin::redrawSoon(uint32_t type, uint32_t id) {
    // Another list to show (a room just made or joined) shows at once; more lines of the list on
    // screen wait for the frame.
    const bool onScreen = _list->type() == type && _overlayKind == Overlay::None &&
                          (type == ChatType::ROM   ? uint32_t(_list->roomId()) == id
                           : type == ChatType::FRI ? _list->fId() == id
                                                   : true);
    // A redraw still waiting for the former list must go: with room 7 waiting and room 9 shown
    // now, both are of the current type, so the next frame would switch back to room 7.
    if (!onScreen) {
        _redraw.cancel();
        return redraw(type, id);
    }
    // The test above matched this channel to the list, so several lines before the next frame all
    // store the same target.
    _redrawType = type;
    _redrawId = id;
    _redraw.askNextFrame();
}

void ChatSkin::redraw(uint32_t type, uint32_t id) {
    // Tested again because the player may have changed channel between update() and the frame that
    // runs this.
    if (!_list || type != ChatData::getInstance().currentType) return;
    switch (type) {
        case ChatType::WOD:
            showWorld();
            break;
        case ChatType::ALA:
            showAlliance();
            break;
        case ChatType::ROM:
            showRoom(id);
            break;
        case ChatType::FRI:
            showFriend(id);
            break;
        default:
            break;
    }
}

void ChatSkin::countUnread(uint32_t type, uint32_t id) {
    ChatData& store = ChatData::getInstance();
    // Raises the stored count by one, 2 to 3 for example; a known room's own count moves with it,
    // as showRoom() zeroes the two together.
    store.setUnreadNum(type, store.getUnreadNum(type, id) + 1, id);
    if (type == ChatType::ROM)
        if (const auto room = store.getRoom(id)) ++room->nUnReadCount;
    InterFaceManager::getInstance().update(&IGamesTips::updateGameTips);
}

void ChatSkin::updateRoomList(uint32_t roomId) {
    // Another room's members say nothing about the one on screen.
    if (!_list || _list->type() != ChatType::ROM || uint32_t(_list->roomId()) != roomId) return;
    // Identity 1 shows the manage button, 0 sends the player to the world channel, and any other
    // value keeps the room on screen without the button.
    const uint32_t identity = ChatData::getInstance().getMyIdfyInRoom(roomId);
    _manage->setVisible(identity == 1);
    if (identity == 0) {
        _tabGroup->setSelectedIndex(int(WORLD));
        // Called outright, so the world channel shows even if setting the index raised no tab
        // change.
        showWorld();
    }
}

void ChatSkin::updateGameTips() {
    if (_badge) _badge->setValue(ChatData::getInstance().getUnreadNum(ChatType::ALA));
    ChatPages::refreshSidePage(_sidePage, false);
}

void ChatSkin::onSendHandler() {
    if (!_sendBox || !_list) return;
    // The target comes from the list and not from the tabs, because a room or friend has no tab
    // selected.
    const ChatSendRules::Channel channel{_list->type(), uint32_t(_list->roomId()), _list->fId()};
    if (ChatSendRules::send(channel, _sendBox->input()->text(), _chatLevel) ==
        ChatSendRules::Outcome::Cleared)
        _sendBox->clearText();
}

void ChatSkin::onManage() {
    if (!_list) return;
    if (_list->type() == ChatType::FRI) {
        // Copied now, since the list may show another channel by the time the dialog is answered.
        const uint32_t friendId = _list->fId();
        // The dialog can outlive the panel; dispose() drops `_alive`, and the expired pointer
        // tells the callback to leave `this` alone.
        std::weak_ptr<bool> alive = _alive;
        engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("chat.delSure"),
                             engine::JAlert::YES | engine::JAlert::NO, {},
                             [this, alive, friendId](const engine::JAlertCloseEvent& e) {
                                 if (e.btnType() != engine::JAlert::YES) return;
                                 // Needs only the copied id, so it comes before the test: a YES
                                 // given after the panel has gone still deletes the friend.
                                 ChatNetLogic::deleteFriends(friendId);
                                 if (alive.expired() || !_tabGroup) return;
                                 _tabGroup->setSelectedIndex(int(WORLD));
                                 showWorld();
                             });
        return;
    }
    openManagePage();
}

// Side page.

void ChatSkin::toggleSidePage() {
    // Presses during a slide are ignored, since `_sideOpen` changes only at its end.
    if (_slide) return;
    // In the panel's own units: an upright phone shows the panel scaled down.
    const double scale = mShow->scaleX() > 0 ? mShow->scaleX() : 1;
    // A stage 640 wide at scale 0.5 is 1280 panel units; the margin comes off that, and the result
    // is both the page's width and the distance to slide.
    const double shift = engine::StageConstants::stageWidth / scale - SIDE_PAGE_MARGIN;
    if (!_sideOpen) {
        // Taken only on opening, so closing returns the panel to exactly this place.
        _restX = mShow->x();
        _sidePage = ChatPages::sidePage(*this, shift, mShow->height() / scale);
        // Puts the page at the stage's right edge, in panel units: stage 640, scale 0.5 and panel
        // x 20 give 1280 - 40 = 1240.
        _sidePage->setX(engine::StageConstants::stageWidth / scale - mShow->x() / scale);
        mShow->addChild(_sidePage);
    }
    _side->setEnabled(false);
    auto juggler = engine::StageConstants::frameJuggler();
    // The panel's x is in its parent's units, so the shift is scaled back: 1200 at scale 0.5 moves
    // it 600 to the left.
    const double to = _sideOpen ? _restX : _restX - shift * scale;
    if (!juggler) {
        mShow->setX(to);
        onSlideEnd();
        return;
    }
    _slide = juggler->tween(mShow, SLIDE_TIME, {{"x", to}});
    _slide->setOnComplete([this] { onSlideEnd(); });
}

void ChatSkin::onSlideEnd() {
    // Must be cleared, as a set `_slide` means a running slide and would block toggleSidePage()
    // from then on.
    _slide.reset();
    _sideOpen = !_sideOpen;
    if (_side) {
        _side->setEnabled(true);
        // The icon points the way the page will go, mirrored in its own place.
        if (const auto& icon = _side->icon(); icon && (icon->scaleX() < 0) != _sideOpen) {
            // A negative scale draws to the left of x, so x moves by the icon's width to hold its
            // place: 58 wide at x 6 goes to 64, and back to 6 on closing. scaleY supplies the size
            // of the scale, since iconButton() sets both alike.
            icon->setX(icon->x() + (_sideOpen ? icon->width() : -icon->width()));
            icon->setScaleX(_sideOpen ? -icon->scaleY() : icon->scaleY());
        }
    }
    // The page goes only after it has slid out of view; the next opening builds a new one.
    if (!_sideOpen && _sidePage) {
        _sidePage->removeFromParent();
        _sidePage->dispose();
        _sidePage.reset();
    }
}

void ChatSkin::slideSidePageBack() {
    if (_sideOpen && !_slide) toggleSidePage();
}

// Overlay pages.

void ChatSkin::setOverlay(Overlay kind, rt::DisplayObjectPtr page) {
    _overlayKind = kind;
    _overlayPage = std::move(page);
    // A page covers the whole content, tabs and header too: its own ribbon
    // names it, and the room form needs the height on a short landscape screen.
    _overlayPage->setY(0);
    _container->addChild(_overlayPage);
    _list->setVisible(false);
    _sendBox->setVisible(false);
    // Only the first page records the button. When one page replaces another the button is hidden
    // already, and recording that would lose the channel's real state.
    if (!_manageUnderPage) _manageUnderPage = _manage->visible();
    _manage->setVisible(false);
    clearTabSelection();
}

void ChatSkin::closeOverlay() {
    if (_overlayPage) {
        _overlayPage->removeFromParent();
        _overlayPage->dispose();
        _overlayPage.reset();
    }
    // Runs even with no page open. The manage button and tab selection are left to the caller,
    // which may be about to show another channel.
    _overlayKind = Overlay::None;
    if (_list) _list->setVisible(true);
    if (_sendBox) _sendBox->setVisible(true);
}

void ChatSkin::openCreateOrJoin(uint32_t kind) {
    slideSidePageBack();
    closeOverlay();
    // -2 means nothing is remembered, as distinct from the -1 that selectedTab() can return.
    // Opening a second form over the first keeps the first tab, since the selection has been
    // cleared by then.
    if (_rememberedTab == -2) _rememberedTab = selectedTab();
    const double height = containerViewHeight();
    setOverlay(Overlay::CreateOrJoin, ChatPages::createOrJoinPage(kind, containerViewWidth(), height,
                                                                  [this] { closeCreateOrJoin(); }));
}

void ChatSkin::closeCreateOrJoin() {
    // Both the form's back button and the HIDE_CREATE_ROOM event come here, so a second call, or
    // one made while another page is open, does nothing.
    if (_overlayKind != Overlay::CreateOrJoin) return;
    closeOverlay();
    restoreManageButton();
    reselectTab(_rememberedTab);
    _rememberedTab = -2;
}

void ChatSkin::openSearch(uint32_t kind) {
    slideSidePageBack();
    closeOverlay();
    const double height = containerViewHeight();
    setOverlay(Overlay::Search, ChatPages::searchPage(kind, containerViewWidth(), height));
}

void ChatSkin::openManagePage() {
    if (_overlayKind == Overlay::Manage || !_list) return;
    closeOverlay();
    const uint32_t type = _list->type();
    const uint32_t roomId = type == ChatType::ROM ? uint32_t(_list->roomId()) : 0;
    const double height = containerViewHeight();
    setOverlay(Overlay::Manage,
               ChatPages::managePage(type, roomId, containerViewWidth(), height,
                                     [this](bool dissolved) { closeManagePage(dissolved); }));
}

void ChatSkin::closeManagePage(bool roomDissolved) {
    if (_overlayKind != Overlay::Manage) return;
    const uint32_t type = _list->type();
    const uint32_t roomId = uint32_t(_list->roomId());
    closeOverlay();
    if (roomDissolved) {
        _tabGroup->setSelectedIndex(int(WORLD));
        showWorld();
    } else if (type == ChatType::ROM) {
        // showRoom() reads the room's name and lines from the store again and restores the manage
        // button itself.
        showRoom(roomId);
    } else {
        restoreManageButton();
        // A friend's manage button opens a dialog and the world channel hides the button, so what
        // is left here is the alliance, whose lines are still in the list.
        reselectTab(int(ALLIANCE));
    }
}

void ChatSkin::restoreManageButton() {
    // With nothing remembered the button keeps its present state.
    if (_manageUnderPage && _manage) _manage->setVisible(*_manageUnderPage);
    _manageUnderPage.reset();
}

void ChatSkin::clearTabSelection() {
    if (_tabGroup) _tabGroup->setSelectedItem(nullptr);
}

void ChatSkin::reselectTab(int tab) {
    // A negative index, as remembered when a room or friend was on screen, selects no tab.
    if (!_tabGroup || tab < 0 || tab >= int(_tabButtons.size())) return;
    _tabGroup->setSelectedItem(_tabButtons[size_t(tab)].get());
}

void ChatSkin::dispose() {
    // The first-tab call, the waiting redraw and the slide all lead back into this object, so they
    // are stopped before any part goes.
    if (_firstTab) _firstTab->cancel();
    _firstTab.reset();
    _redraw.cancel();
    if (_slide)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_slide);
    _slide.reset();
    // Dropped before the tabs and buttons, so that nothing raised while those go can reach the
    // handlers.
    _listeners.clear();
    _registration.reset();
    // Must be read while the tab group still exists. No selection, a negative index, is stored as
    // 0 and does not wrap to a huge unsigned value.
    if (_tabGroup) TEMP_INDEX = uint32_t(std::max(0, _tabGroup->selectedIndex()));
    closeOverlay();
    if (_sidePage) _sidePage->dispose();
    _sidePage.reset();
    if (_list) _list->dispose();
    _list.reset();
    if (_sendBox) _sendBox->dispose();
    _sendBox.reset();
    if (_tabGroup) _tabGroup->dispose();
    _tabGroup.reset();
    _tabButtons.clear();
    _badge.reset();
    _close = nullptr;
    // Expires the weak pointer held by a delete dialog that is still open.
    _alive.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
