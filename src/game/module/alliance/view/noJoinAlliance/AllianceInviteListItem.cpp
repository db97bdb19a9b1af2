/*
 * Shows one alliance request as a row and sends the player's answer to it. The row is given an
 * alliance id, and setData() looks up the record in the store for the row's type, fills the texts
 * and picks the buttons. A tap runs one of the three handlers, which all pass through send();
 * there the id and the type are checked before the request goes out. clear() brings the row back
 * to its blank state, with id 0, and setData() uses it too when there is nothing to show.
 */
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/RowParts.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC;
constexpr double SIDE = 10, ICON = 90, LINE = 26;
constexpr double BUTTON_WIDTH = 120, BUTTON_HEIGHT = 48;
// Matched by index with the values in setData() and the lines in _values, so all three must change
// together: entry 0 is the leader, then power, members and kills.
constexpr std::array<const char*, 4> LABELS = {
    "alliance.hasJoinAlliance.allianceLeader", "alliance.noJoinAlliance.inviteAlliance.powerNum",
    "alliance.noJoinAlliance.inviteAlliance.peopleNum", "alliance.noJoinAlliance.inviteAlliance.killNum"};

// Applications and invitations are looked up by separate calls. The result is null when there is
// no record for the id, which setData() handles.
AllianceRequestListData::Request recordOf(uint32_t typeValue, uint32_t id) {
    auto& store = AllianceRequestListData::getInstance();
    return typeValue == AllianceInviteListItem::INVITATIONS ? store.getNewOne(id) : store.getOne(id);
}

}  // namespace

void AllianceInviteListItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_TimeQueueItemBg", _width, HEIGHT);
    _icon = RowParts::addPicture(*_title, SIDE, (HEIGHT - ICON) / 2);
    const double left = SIDE + ICON + SIDE;
    // What is left between the emblem and the buttons: for a row 600 wide, left is 110 and the
    // texts get 600 - 110 - 120 - 20 = 350.
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    auto text = [&](double y, double size, uint32_t colour) {
        return RowParts::addLine(*_title, left, y, textWidth, LINE, size, colour);
    };
    _name = text(8, 20, GOLD);
    // The four lines start at 34, 60, 86 and 112; the last ends at 138, just inside the row height
    // of 140.
    for (size_t i = 0; i < _values.size(); ++i) _values[i] = text(8 + LINE * double(i + 1), 16, PALE);
    const double x = _width - SIDE - BUTTON_WIDTH;
    _withdraw = std::make_shared<RedButton>(languageText("alliance.noJoinAlliance.inviteAlliance.delApply"),
                                            BUTTON_WIDTH, BUTTON_HEIGHT);
    _withdraw->setX(x);
    _withdraw->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _accept = std::make_shared<GreenButton>(languageText("alliance.noJoinAlliance.inviteAlliance.accept"),
                                            BUTTON_WIDTH, BUTTON_HEIGHT);
    _accept->setX(x);
    // Accept and refuse stand above and below the middle, at 18 and 74, with 8 between them.
    // Withdraw sits centred at 46; it overlaps both, so it must not be visible together with them.
    _accept->setY(HEIGHT / 2 - BUTTON_HEIGHT - 4);
    _refuse = std::make_shared<RedButton>(languageText("alliance.noJoinAlliance.inviteAlliance.detele"),
                                          BUTTON_WIDTH, BUTTON_HEIGHT);
    _refuse->setX(x);
    _refuse->setY(HEIGHT / 2 + 4);
    _withdraw->setVisible(false);
    _accept->setVisible(false);
    _refuse->setVisible(false);
    for (engine::JButton* button :
         std::array<engine::JButton*, 3>{_withdraw.get(), _accept.get(), _refuse.get()}) {
        button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        // One flag for all three buttons, on every row, so the cool-down started in send() covers
        // them together.
        button->setCdFlag(CdFlag::MEMBER);
    }
    _title->addChild(_withdraw);
    _title->addChild(_accept);
    _title->addChild(_refuse);
    _taps[0] =
        _withdraw->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onWithdraw(); });
    _taps[1] = _accept->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onAccept(); });
    _taps[2] = _refuse->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onRefuse(); });
}

void AllianceInviteListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing. The value must
    // hold exactly a uint32_t; an int with the same number would blank the row.
    const uint32_t* id = std::any_cast<uint32_t>(&value);
    const auto record = id ? recordOf(_typeValue, *id) : nullptr;
    if (!record || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _id = *id;
    const std::string emblem = HeroLogic::getAllianceUrl(record->sLookFace);
    _icon->setUrl(emblem);
    _icon->setVisible(!emblem.empty());
    _name->setText(record->szAllianceName);
    const std::array<std::string, 4> shown = {record->szName, record->i64FightingCapacity.toString(),
                                              std::to_string(record->nMemberCount),
                                              record->i64KillNumbers.toString()};
    for (size_t i = 0; i < shown.size(); ++i) _values[i]->setText(languageText(LABELS[i]) + shown[i]);
    // The record's own type chooses the buttons, while send() goes by the type the row was made
    // with. A record of neither type shows no button.
    const bool invitation = record->sRequestType == AllianceRequestListVo::INVITATION;
    _withdraw->setVisible(record->sRequestType == AllianceRequestListVo::APPLICATION);
    _accept->setVisible(invitation);
    _refuse->setVisible(invitation);
    const std::string suffix = std::to_string(_id);
    _withdraw->setName(WITHDRAW_PREFIX + suffix);
    _accept->setName(ACCEPT_PREFIX + suffix);
    _refuse->setName(REFUSE_PREFIX + suffix);
}

void AllianceInviteListItem::clear() {
    _id = 0;
    // The controls do not exist before initUI(), and setData() can lead here that early. Names are
    // emptied as well, so a blank row no longer carries the control names of its former alliance.
    if (_name) {
        _icon->setUrl("");
        _icon->setVisible(false);
        _name->setText("");
        for (const auto& text : _values) text->setText("");
        for (const auto& button : std::array<rt::DisplayObjectPtr, 3>{_withdraw, _accept, _refuse}) {
            button->setName("");
            button->setVisible(false);
        }
    }
    engine::JOpenListItem::clear();
}

void AllianceInviteListItem::onWithdraw() {
    send(APPLICATIONS, &AllianceNetLogic::allianceCancelRequest);
}

void AllianceInviteListItem::onAccept() {
    send(INVITATIONS, &AllianceNetLogic::inviteAcceptAlliance);
}

void AllianceInviteListItem::onRefuse() {
    send(INVITATIONS, &AllianceNetLogic::inviteRefuseAlliance);
}

void AllianceInviteListItem::send(uint32_t kind, void (*request)(uint32_t allianceId)) const {
    // A blank row has id 0 and sends nothing. The kind check stops a handler called on the wrong
    // sort of row, such as onAccept() on an application.
    if (_id == 0 || _typeValue != kind) return;
    request(_id);
    // The rows' buttons wait for the answer: a second tap would ask again.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::MEMBER);
}

void AllianceInviteListItem::dispose() {
    if (isDisposed()) return;
    // The listeners capture this, so they are removed before the buttons and texts are let go.
    for (auto& tap : _taps) tap.reset();
    _withdraw.reset();
    _accept.reset();
    _refuse.reset();
    _icon.reset();
    _name.reset();
    _values = {};
    engine::JOpenListItem::dispose();
}

}  // namespace game
