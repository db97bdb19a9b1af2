/*
 * Shows the player's sent applications and received invitations as two sub pages under a tab row.
 * Both sub pages run the same code, with _invitations choosing the row type, the stored ids and
 * the text for an empty list. A change of sub-tab empties the stored user lists, asks the server
 * again and has both pages list anew from the store. The badge on the receive tab shows the
 * invitation count from the game tips.
 */
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteTabPage.h"

#include <algorithm>

#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/GameTipsType.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteListItem.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/net/core/LanguageText.h"

namespace game {

void AllianceInviteSubPage::initView() {
    if (_inited) return;
    _inited = true;
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    const uint32_t rows =
        _invitations ? AllianceInviteListItem::INVITATIONS : AllianceInviteListItem::APPLICATIONS;
    _list = std::make_shared<engine::JOpenList>(engine::rowClass<AllianceInviteListItem>(width, rows));
    _list->setGap(4);
    _list->setVisibeRect(width, height);
    addChild(_list);
    _empty = std::make_shared<EmptyListText>(
        width, height,
        languageText(_invitations ? "alliance.noJoinAlliance.inviteAlliance.emptyReceive"
                                  : "alliance.noJoinAlliance.inviteAlliance.emptySend"));
    addChild(_empty);
    // Registered once the list and the empty text exist, since update() uses both.
    _registration = InterFaceRegistration(this);
    update();
}

void AllianceInviteSubPage::update() {
    // The parent updates both sub pages at a tab change, even one whose initView() has not run yet
    // and which has no list.
    if (!_list) return;
    auto& store = AllianceRequestListData::getInstance();
    const auto& ids = _invitations ? store.userInviteList() : store.userList();
    // Each row receives a bare alliance id and reads it as a uint32_t, so the stored ids must keep
    // that type.
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
    _empty->follow(ids.size());
}

void AllianceInviteSubPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    _inited = false;
    if (_list) _list->dispose();
    _list.reset();
    _empty.reset();
    engine::ViewBaseSkin::dispose();
}

void AllianceInviteTabPage::initView() {
    if (_inited) return;
    _inited = true;
    const double width = std::max(1.0, _viewRect.width);
    // The tab row and a gap of 10 come off the height; the result is held to at least 1 for very
    // small panels.
    const double pageHeight = std::max(1.0, _viewRect.height - TAB_HEIGHT - 10);
    auto send = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT);
    send->setName(SEND_TAB_NAME);
    send->setText(languageText("alliance.noJoinAlliance.inviteAlliance.sendApply"));
    auto receive = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT);
    receive->setName(RECEIVE_TAB_NAME);
    receive->setText(languageText("alliance.noJoinAlliance.inviteAlliance.receiveApply"));
    _send = engine::ViewBaseSkin::create<AllianceInviteSendTabPage>(width, pageHeight);
    _receive = engine::ViewBaseSkin::create<AllianceInviteReceiveTabPage>(width, pageHeight);
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    addChild(_tabs);
    // Buttons and pages are paired by position, and RECEIVE_TAB has to match the place of the
    // receive page in this order.
    _tabs->addButtonsAndPages({send, receive}, {_send, _receive});
    _tabs->movePageTo(0, 10);
    // Attached before the first selection, so that a change event from it also sends the query.
    // Both sub pages are already set, as the handler uses them unchecked.
    _change = _tabs->addEventListener("change", [this](rt::Event&) { onSubTabChange(); });
    // The invitations show first.
    _tabs->setSelectedIndex(RECEIVE_TAB);
    _badge = std::make_shared<JTips>();
    _badge->setTouchable(false);
    // Relative to the receive button, which is half the width: with a width of 600 and a badge of
    // 30 this gives 266, leaving 4 at the right edge.
    _badge->setX(width / 2 - _badge->width() - 4);
    _badge->setY(2);
    receive->addChild(_badge);
    updateGameTips();
    _registration = InterFaceRegistration(this);
}

void AllianceInviteTabPage::onSubTabChange() {
    if (!_tabs) return;
    // Cleared before the query, so the two updates below do not show old entries while the answer
    // is on its way.
    AllianceRequestListData::getInstance().clearUser();
    AllianceNetLogic::queryAllianceRequestListUser();
    _send->update();
    _receive->update();
}

void AllianceInviteTabPage::updateGameTips() {
    if (_badge)
        _badge->setValue(
            GameTipsLogic::getInstance().getCurrentTips(GameTipsType::TIPS_TYPE_ALLIANCE_INVITE_COUNT));
}

void AllianceInviteTabPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    // Removed before the tab widget is disposed, so no change event can start a query during the
    // teardown.
    _change.reset();
    // The tab widget disposes both sub pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _send.reset();
    _receive.reset();
    if (_badge) _badge->dispose();
    _badge.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
