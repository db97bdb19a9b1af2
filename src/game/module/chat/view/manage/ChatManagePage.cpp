/*
 * Shows a ribbon, two tabs and one list, and swaps the tabs and list for a welcome editor and
 * back. The selected tab, the type and the room id together decide the rows, which fillList
 * rebuilds from scratch. The room id alone decides whether a welcome is fetched and saved through
 * the room calls or the alliance calls. setType does not fill the list itself, so setRoomId
 * belongs after it. Answers arrive through updateRoomList and update, for which the page registers
 * once it is built.
 */
#include "game/module/chat/view/manage/ChatManagePage.h"

#include "engine/display/JAlert.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/view/manage/ChatManageItem.h"
#include "game/module/chat/view/manage/MemberSuspendRender.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/assetpack/PackElements.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double TAB_HEIGHT = 60, SIDE = 20, INPUT_HEIGHT = 260;
// Positions in the tab group, so they must follow the order in which initilize creates the
// buttons.
constexpr int MEMBERS_TAB = 0, MANAGE_TAB = 1;
// The group titles of the room roles 1 to 5, in the order shown.
constexpr const char* GROUPS[] = {"chat.ower", "chat.manager", "chat.openMen", "chat.player", "chat.black"};

}  // namespace

ChatManagePage::ChatManagePage(HideFunction hide, double viewWidth, double viewHeight)
    : engine::ViewBaseSkin(viewWidth, viewHeight), _hide(std::move(hide)) {}

void ChatManagePage::initilize() {
    _ribbon = ChatPageParts::ribbon(_viewWidth, TypeTexts::word("chat.manage"), [this] { onBack(); });
    addChild(_ribbon.view);
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (const char* key : {"chat.member", "chat.manage"}) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", _viewWidth / 2, TAB_HEIGHT);
        tab->setName(key);
        rt::PackTextStyle style = tab->labelStyle();
        style.fontSize = 30;
        style.color = 0x000000;
        tab->setLabelStyle(style);
        tab->setText(TypeTexts::word(key));
        buttons.push_back(tab);
    }
    _tabs = std::make_shared<engine::JTabButtonGroup>(0);
    _tabs->addButtons(buttons);
    _tabs->setY(ChatPageParts::RIBBON_HEIGHT);
    addChild(_tabs);
    // Selected before the change listener is attached, so this first choice does not call fillList
    // while the list is still missing.
    _tabs->setSelectedIndex(MEMBERS_TAB);
    _listeners.emplace_back(_tabs->addEventListener("change", [this](rt::Event&) { fillList(); }));
    const double width = _viewWidth - 2 * SIDE;
    // The factory captures the width by value and so needs nothing from the page when the list
    // makes rows later.
    _list = std::make_shared<engine::JOpenList>(
        [width] { return engine::JOpenListItem::create<ChatManageItem>(width); }, false, true);
    _list->setX(SIDE);
    _list->setY(ChatPageParts::RIBBON_HEIGHT + TAB_HEIGHT + 6);
    addChild(_list);
    // Registered last, so an answer that comes in finds the tabs and the list in place.
    _registration = InterFaceRegistration(this);
}

// Before initilize there are no tabs, and only the value is kept. Going from ALLIANCE back to ROOM
// enables the members tab again but leaves the selected tab as it is.
void ChatManagePage::setType(uint32_t value) {
    _type = value;
    if (!_tabs) return;
    const bool alliance = value == ALLIANCE;
    if (alliance) _tabs->setSelectedIndex(MANAGE_TAB);
    if (auto members = _tabs->buttons().front()) members->setEnabled(!alliance);
}

void ChatManagePage::setRoomId(uint32_t value) {
    _roomId = value;
    fillList();
}

// For type ROOM the members tab gives five group rows and the management tab two action rows; for
// ALLIANCE the management tab gives the welcome row alone. Other combinations leave out what does
// not apply, down to an empty list.
void ChatManagePage::fillList() {
    if (!_list || !_tabs) return;
    std::vector<std::any> rows;
    const int tab = _tabs->selectedIndex();
    if (tab == MEMBERS_TAB && _type == ROOM) {
        auto tapped = [this](uint32_t member, uint32_t identity) { onMember(member, identity); };
        // Identity n takes GROUPS[n - 1], so 1 shows "chat.ower" and 5 shows "chat.black". The
        // bound and the array have to change together.
        for (uint32_t identity = 1; identity <= 5; ++identity)
            rows.emplace_back(ChatManageRow{TypeTexts::word(GROUPS[identity - 1]), nullptr,
                                            ChatData::getInstance().getRoomPlayerList(_roomId, identity),
                                            tapped, "manageGroup" + std::to_string(identity)});
    } else if (tab == MANAGE_TAB) {
        rows.emplace_back(ChatManageRow{
            TypeTexts::word("chat.setWel"), [this] { showWelcome(); }, {}, nullptr, "manageWelcome"});
        if (_type == ROOM)
            rows.emplace_back(ChatManageRow{
                TypeTexts::word("chat.delRoom"), [this] { askDismiss(); }, {}, nullptr, "manageDismiss"});
    }
    _list->setDatas(std::move(rows));
    const double top = ChatPageParts::RIBBON_HEIGHT + TAB_HEIGHT + 6;
    // The view height defaults to 0, which would make the difference negative; the list then gets
    // a height of 1.
    _list->setVisibeRect(_viewWidth - 2 * SIDE, std::max(1.0, _viewHeight - top));
}

// The id passed in is ignored: news of another room also refills the list, but from the store's
// data for this page's own room.
void ChatManagePage::updateRoomList(uint32_t) {
    fillList();
}

// The ids travel as doubles because the pop-up reads them with number() and casts them back to
// uint32_t. A double holds every 32-bit value exactly, so nothing is lost.
void ChatManagePage::onMember(uint32_t memberId, uint32_t identity) {
    engine::RenderParams params{{"width", _viewWidth},
                                {"height", MemberSuspendRender::HEIGHT},
                                {"layout", std::string("bottom")},
                                {"backTouchable", true},
                                {"roomId", double(_roomId)},
                                {"playId", double(memberId)},
                                {"idy", double(identity)}};
    Suspend::showRender<MemberSuspendRender>(params);
}

// Runs once, on the first showWelcome. Afterwards the block is only hidden and shown, which keeps
// the two input listeners from being added twice.
void ChatManagePage::buildWelcome() {
    _welcomeBlock = std::make_shared<rt::Sprite>();
    _welcomeBlock->setY(ChatPageParts::RIBBON_HEIGHT + 10);
    addChild(_welcomeBlock);
    const double width = _viewWidth - 2 * SIDE;
    auto heading = ChatPageParts::text(width, 30, 20);
    heading->setText(TypeTexts::word("chat.newPlayer"));
    heading->setX(SIDE);
    _welcomeBlock->addChild(heading);
    auto line = std::make_shared<Jline>(width);
    line->setX(SIDE);
    line->setY(34);
    line->setTouchable(false);
    _welcomeBlock->addChild(line);
    _counter = ChatPageParts::text(width, 28, 20);
    _counter->setHAlign(rt::HAlign::Right);
    _counter->setText(TypeTexts::word("chat.leftChar"));
    _counter->setX(SIDE);
    _counter->setY(40);
    _welcomeBlock->addChild(_counter);
    _welcome = ChatPageParts::input(width, INPUT_HEIGHT, MAX_WELCOME);
    _welcome->setName(WELCOME_INPUT);
    _welcome->setX(SIDE);
    _welcome->setY(72);
    _welcomeBlock->addChild(_welcome);
    // The counter shows what is left of MAX_WELCOME: at a length of 30 it is given 250 - 30 = 220.
    _listeners.emplace_back(_welcome->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) {
        _counter->setText(ChatPageParts::leftText(MAX_WELCOME - _welcome->length()));
    }));
    _listeners.emplace_back(
        _welcome->addEventListener(rt::ControlEvents::FOCUS_OUT, [this](rt::Event&) { saveWelcome(); }));
}

void ChatManagePage::showWelcome() {
    _ribbon.title->setText(TypeTexts::word("chat.welcome"));
    _tabs->setVisible(false);
    _list->setVisible(false);
    // The input has to exist before the request goes out, because update drops a text that arrives
    // without one.
    if (!_welcomeBlock) buildWelcome();
    _welcomeBlock->setVisible(true);
    if (roomMode())
        ChatNetLogic::getWelcome(_roomId);
    else
        AllianceCreateNetLogic::querySalutatory();
}

void ChatManagePage::saveWelcome() {
    if (!_welcome) return;
    // Trimming serves only the test for emptiness: three spaces are refused, while " hello " is
    // sent with its spaces.
    const std::string text = _welcome->text();
    // A welcome is a sentence: only a listed word refuses it, not a space or a comma.
    if (StringUtils::trim(text).empty() || !WordUtils::isTextOK(text, false)) {
        HintView::hint(WELCOME_REFUSED);
        return;
    }
    if (roomMode())
        ChatNetLogic::setWelcome(_roomId, text);
    else
        AllianceCreateNetLogic::setSalutatory(text);
}

void ChatManagePage::update(const std::string& text, bool afterSet) {
    // A late answer to an earlier page, before this one built its input, is let go.
    if (!_welcome) return;
    _welcome->setText(text);
    // An answer to a save carries afterSet and is confirmed to the user; an answer to a query just
    // fills the input.
    if (afterSet) HintView::hint(TypeTexts::word("chat.setOk"));
}

// Works on two levels: from the welcome editor it returns to the tabs and list, and only from
// there does it leave the page.
void ChatManagePage::onBack() {
    if (onWelcome()) {
        _welcomeBlock->setVisible(false);
        _ribbon.title->setText(TypeTexts::word("chat.manage"));
        _tabs->setVisible(true);
        _list->setVisible(true);
        return;
    }
    if (!_hide) return;
    // Copied because hiding may dispose the page, and dispose sets _hide to null while the
    // function would still be running.
    auto hide = _hide;
    if (roomMode())
        hide(std::any());
    else
        hide(std::any(std::string("tap")));
}

void ChatManagePage::askDismiss() {
    // The dialog can outlast the page. The weak pointer lets its callback find that out before it
    // touches `this`.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("chat.delRoomSure"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [this, self](const engine::JAlertCloseEvent& event) {
                             // expired() has to be tested first, since roomMode() reads a member
                             // of the page. Any button but OK leaves the room alone.
                             if (self.expired() || event.btnType() != engine::JAlert::OK || !roomMode())
                                 return;
                             ChatNetLogic::dismissRoom(_roomId);
                             if (auto hide = _hide) hide(std::any(event.btnType()));
                         });
}

void ChatManagePage::dispose() {
    // The registration goes first, so that no answer reaches a page that is already partly taken
    // down. The listeners follow before the controls they are attached to are released.
    _registration.reset();
    _hide = nullptr;
    _listeners.clear();
    _ribbon.dispose();
    if (_list) _list->dispose();
    _list.reset();
    _tabs.reset();
    _welcome.reset();
    _counter.reset();
    _welcomeBlock.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
