/*
 * Fills one of two friend pages below a shared ribbon: a name search with its results, or the
 * received and sent requests one above the other. initilize() puts up the ribbon alone, and
 * setType() then picks the page once, builds it and registers for updates. Search results come in
 * through update() and changed friends through updateFriend(); each returns early when the page on
 * screen lacks the lists it fills. Rows are made by a factory that fixes their width and kind.
 */
#include "game/module/chat/view/friend/FriendSearchPage.h"

#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/common/PlayNetLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleBiaoTi.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/module/chat/view/friend/FriendSearchItem.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double SIDE = 20, INPUT_HEIGHT = 70, HEADING_HEIGHT = 50;
constexpr double BUTTON_WIDTH = 180, BUTTON_HEIGHT = 56;

// The factory outlives this call, since the lists use it to make rows later, so width and kind are
// captured by value.
engine::JOpenListItemFactory rowsOf(double width, uint32_t kind) {
    return [width, kind] { return engine::JOpenListItem::create<FriendSearchItem>(width, kind); };
}

}  // namespace

FriendSearchPage::FriendSearchPage(std::function<void(const std::any&)> hide, double viewWidth,
                                   double viewHeight)
    : engine::ViewBaseSkin(viewWidth, viewHeight), _hide(std::move(hide)) {}

void FriendSearchPage::initilize() {
    // The title stays empty until setType() knows which page this is.
    _ribbon = ChatPageParts::ribbon(_viewWidth, "");
    addChild(_ribbon.view);
}

void FriendSearchPage::setType(uint32_t kind) {
    // The first valid kind is final: a second call or an unknown kind changes nothing, so the
    // parts are never built twice.
    if (_kind != 0 || (kind != SEARCH && kind != REQUESTS)) return;
    _kind = kind;
    _ribbon.title->setText(TypeTexts::word(kind == SEARCH ? "chat.invole" : "chat.waitingInvite"));
    if (kind == SEARCH)
        buildSearch();
    else
        buildRequests();
    // Registered only after the build, so an update finds the lists already in place.
    _registration = InterFaceRegistration(this);
}

void FriendSearchPage::buildSearch() {
    const double width = _viewWidth - 2 * SIDE;
    // y walks down the page. Counted from the ribbon's lower edge, the input stands at 10, the
    // description at 86, the button at 120 and the results at 186.
    double y = ChatPageParts::RIBBON_HEIGHT + 10;
    _input = ChatPageParts::input(width, INPUT_HEIGHT, MAX_NAME_CHARS);
    _input->setName(INPUT_NAME);
    _input->setX(SIDE);
    _input->setY(y);
    addChild(_input);
    y += INPUT_HEIGHT + 6;
    auto des = ChatPageParts::text(width, 28, 20);
    des->setText(TypeTexts::word("chat.searchDes"));
    des->setX(SIDE);
    des->setY(y);
    addChild(des);
    y += 34;
    _button = std::make_shared<GreenButton>(TypeTexts::word("chat.search"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setName(BUTTON_NAME);
    _button->setX((_viewWidth - BUTTON_WIDTH) / 2);
    _button->setY(y);
    // The input starts out empty, so the button does too; the change listener below switches it
    // with the text's length.
    _button->setEnabled(false);
    addChild(_button);
    y += BUTTON_HEIGHT + 10;
    _listeners.emplace_back(_input->addEventListener(
        rt::ControlEvents::CHANGE, [this](rt::Event&) { _button->setEnabled(_input->length() > 0); }));
    _listeners.emplace_back(
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSearch(); }));
    // The results take whatever height is left, but at least 1, so a very low view never gives the
    // list a zero or negative height.
    _results = std::make_shared<engine::JList>(_viewWidth, std::max(1.0, _viewHeight - y),
                                               rowsOf(_viewWidth - 2 * SIDE, FriendSearchItem::FOUND));
    _results->setGap(0);
    _results->setLerning(int(SIDE));
    _results->setY(y);
    addChild(_results);
}

void FriendSearchPage::buildRequests() {
    const double top = ChatPageParts::RIBBON_HEIGHT + 6;
    _scroll = std::make_shared<engine::JScrollContainer>(_viewWidth, std::max(1.0, _viewHeight - top));
    _scroll->setY(top);
    addChild(_scroll);
    const double width = _viewWidth - 2 * SIDE;
    _receivedHeading =
        std::make_shared<TitleBiaoTi>(TypeTexts::word("chat.receiveInvite"), _viewWidth, _viewWidth / 3);
    _receivedHeading->setTouchable(false);
    _scroll->addChild(_receivedHeading);
    _received = std::make_shared<engine::JOpenList>(rowsOf(width, FriendSearchItem::RECEIVED));
    // Neither list scrolls by itself; both lie in the one scroll container, so received and sent
    // requests move together.
    _received->setIsScrollAbled(false);
    _received->setShowItemNum(1000);
    _received->setX(SIDE);
    _received->setY(HEADING_HEIGHT);
    _scroll->addChild(_received);
    _sentHeading =
        std::make_shared<TitleBiaoTi>(TypeTexts::word("chat.sendInvite"), _viewWidth, _viewWidth / 3);
    _sentHeading->setTouchable(false);
    _scroll->addChild(_sentHeading);
    _sent = std::make_shared<engine::JOpenList>(rowsOf(width, FriendSearchItem::SENT));
    _sent->setIsScrollAbled(false);
    _sent->setShowItemNum(1000);
    _sent->setX(SIDE);
    _scroll->addChild(_sent);
    fillRequests();
}

void FriendSearchPage::fillRequests() {
    // On the search page neither list exists, and a friend update has nothing to fill.
    if (!_received || !_sent) return;
    auto records = [](uint32_t relation) {
        std::vector<std::any> rows;
        // Each record is wrapped in a std::any, which FriendSearchItem unpacks by its exact type,
        // so the rows depend on what the store's list holds.
        for (const auto& player : ChatData::getInstance().getFriendsListData(relation))
            rows.emplace_back(player);
        return rows;
    };
    const double width = _viewWidth - 2 * SIDE;
    _received->setDatas(records(ChatFriendVo::RELATION_INVITER));
    _received->setVisibeRect(width, 0);
    _sent->setDatas(records(ChatFriendVo::RELATION_INVITED));
    _sent->setVisibeRect(width, 0);
    // The sent part hangs below the received one, so the received list must have its rows before
    // its height is read. With that list at y 50 and 240 high, the heading goes to 300 and the
    // sent list to 350.
    _sentHeading->setY(_received->y() + _received->maxVisibleHeight() + 10);
    _sent->setY(_sentHeading->y() + HEADING_HEIGHT);
    // Comes last, once both lists have their rows and places.
    _scroll->updateShowItems();
}

void FriendSearchPage::onSearch() {
    // The same condition that enables the button, checked again for calls that don't come from it.
    if (!_input || _input->length() == 0) return;
    // Nothing is shown here; the rows change when update() is called with the players.
    PlayNetLogic::queryUserNameInfo(_input->text(), SEARCH_RANGE);
}

void FriendSearchPage::update(const std::vector<std::shared_ptr<UserNameInfo>>& players) {
    if (!_results) return;
    // Replaces the earlier results as a whole, and an empty vector leaves no rows. Each std::any
    // holds a shared_ptr to UserNameInfo, the type the row's any_cast asks for.
    _results->setDatas(std::vector<std::any>(players.begin(), players.end()));
}

void FriendSearchPage::updateFriend() {
    fillRequests();
}

void FriendSearchPage::dispose() {
    // The registration goes first, so that no update reaches the page while its lists are being
    // taken down.
    _registration.reset();
    _hide = nullptr;
    _listeners.clear();
    _ribbon.dispose();
    // Just one of the two pages was built, or none if setType() was never called, so each part is
    // tested before it is disposed.
    for (const auto& list : {_received, _sent})
        if (list) list->dispose();
    if (_results) _results->dispose();
    for (const auto& heading : {_receivedHeading, _sentHeading})
        if (heading) heading->dispose();
    _received.reset();
    _sent.reset();
    _results.reset();
    _input.reset();
    _button.reset();
    _scroll.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
