/*
 * Offers members as candidates for the alliance's lead and sends the transfer once the player has
 * confirmed it. The page holds only user ids: updateTransfer puts them into the list, and each row
 * looks its member up in AllianceMemberListData when it is filled. The store therefore has to hold
 * the members before the ids reach the list. A tap on a row's button opens an alert, and its OK
 * sends the request and asks for the host panel to be removed.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubTransferLeaderPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/logic/AllianceMemberPageLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr double SIDE = 16, PORTRAIT = 90, BUTTON_WIDTH = 150, BUTTON_HEIGHT = 56;
constexpr const char* LEADER_ENTRY = "alliance.hasJoinAlliance.allianceManage.allianceLeader";
// The top rank passed to getRankData, one below the leader's 5.
constexpr uint32_t HIGHEST_CANDIDATE = 4;

}  // namespace

AllianceSubTransferLeaderPage::AllianceSubTransferLeaderPage(double width, double height)
    : ViewBaseSkin(width, height) {
    // Whatever member list was shown before, only the answer to the host's query counts here.
    AllianceMemberListData::getInstance().clear();
    const double w = std::max(1.0, width), h = std::max(1.0, height);
    auto frame = engine::SkinAssets::s9("s9_FrameRect", w, h);
    if (frame) {
        frame->setTouchable(false);
        addChild(frame);
    }
    // The list is inset by 8 on each side: a page 616 wide gives rows of 600 starting at x 8. The
    // row width is bound here because the list creates the rows itself.
    _list = std::make_shared<engine::JOpenList>(
        engine::rowClass<AllianceSubTransferLeaderListItem>(std::max(1.0, w - 16)));
    _list->setGap(6);
    _list->setX(8);
    _list->setY(8);
    _list->setVisibeRect(std::max(1.0, w - 16), std::max(1.0, h - 16));
    addChild(_list);
    // Registered last, so an update finds the list already in place.
    _registration = InterFaceRegistration(this);
}

void AllianceSubTransferLeaderPage::updateTransfer() {
    // The list is gone after dispose, and a late update then does nothing.
    if (!_list) return;
    std::vector<std::any> ids;
    for (uint32_t id : AllianceMemberPageLogic::getInstance().getRankData(HIGHEST_CANDIDATE))
        ids.emplace_back(id);
    _list->setDatas(std::move(ids));
}

void AllianceSubTransferLeaderPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

AllianceSubTransferLeaderListItem::~AllianceSubTransferLeaderListItem() = default;

void AllianceSubTransferLeaderListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT);
    if (bg) {
        bg->setTouchable(false);
        _title->addChild(bg);
    }
    _portrait = std::make_shared<engine::JImage>();
    _portrait->setTouchable(false);
    _portrait->setX(SIDE);
    _portrait->setY((HEIGHT - PORTRAIT) / 2);
    _title->addChild(_portrait);
    // The text starts right of the portrait: 2 * 16 + 90 = 122. In a row 600 wide the name gets
    // 600 - 122 - 150 - 32 = 296 and ends at 418, 16 short of the button at 434.
    const double left = 2 * SIDE + PORTRAIT;
    _name = std::make_shared<engine::JTextField>(std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE), 36,
                                                 "", 0xFFE27A, true);
    _name->setFontSize(24);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(left);
    _name->setY(18);
    _name->setTouchable(false);
    _title->addChild(_name);
    _rank = std::make_shared<engine::JImage>();
    _rank->setTouchable(false);
    _rank->setX(left);
    _rank->setY(62);
    _title->addChild(_rank);
    auto entry = languageAttribute(LEADER_ENTRY, "transfer");
    _transfer = std::make_shared<GreenButton>(entry, BUTTON_WIDTH, BUTTON_HEIGHT);
    _transfer->setX(_width - SIDE - BUTTON_WIDTH);
    _transfer->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    // Hidden until setData finds a member, so an empty row offers nothing to tap.
    _transfer->setVisible(false);
    _title->addChild(_transfer);
    _tap = _transfer->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onTransfer(); });
}

void AllianceSubTransferLeaderListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // Before initUI there are no controls to fill. The name stands for the others, as they are
    // created together.
    if (!_name) return;
    // Everything is emptied first, so a reused row whose new value has no member doesn't keep the
    // previous one's name or id.
    _userId = 0;
    _name->setText("");
    _portrait->setUrl("");
    _rank->setUrl("");
    _transfer->setVisible(false);
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, which is what lets clear pass an empty value.
    const uint32_t* id = std::any_cast<uint32_t>(&value);
    auto member = id ? AllianceMemberListData::getInstance().getOne(*id) : nullptr;
    if (!member) return;
    _userId = member->idUser;
    // Every row shows the same portrait: the list names the members, it does not picture them.
    _portrait->setUrl("hero/0.img");
    _name->setText(member->szName);
    _rank->setUrl("alliance/rank" + std::to_string(member->nRank) + ".img");
    _transfer->setName(TRANSFER_PREFIX + std::to_string(_userId));
    _transfer->setVisible(true);
}

// The row's own empty value shows nothing.
void AllianceSubTransferLeaderListItem::clear() {
    setData(std::any());
}

void AllianceSubTransferLeaderListItem::onTransfer() {
    if (_userId == 0) return;
    // Copied because the alert can outlive this row or see it filled with another member. The
    // callback captures the id and not this, so the transfer goes to the member the player tapped.
    const uint32_t userId = _userId;
    engine::JAlert::show(
        languageText("tips"), languageText("alliance.hasJoinAlliance.allianceManage.transferAlert"),
        engine::JAlert::OK | engine::JAlert::CANNEL, {}, [userId](const engine::JAlertCloseEvent& event) {
            // Closing the alert in another way than by OK sends nothing.
            if (event.btnType() != engine::JAlert::OK) return;
            AllianceNetLogic::abdicateAlliance(userId);
            // The host closes at once; the reply's refresh comes through the hub.
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(
                    ViewManager::REMOVE_PANEL, false,
                    PanelClass::named(engine::Mediator::classNameOf<AllianceSubManageMediator>()));
        });
}

void AllianceSubTransferLeaderListItem::dispose() {
    if (isDisposed()) return;
    // Assigning an empty listener ends the subscription, whose callback holds a raw this, before
    // the button is released.
    _tap = {};
    _portrait.reset();
    _rank.reset();
    _name.reset();
    _transfer.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
