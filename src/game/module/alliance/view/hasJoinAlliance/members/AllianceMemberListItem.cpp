/*
 * Draws one member's name, power and rank with a button that either opens a mail to the member or
 * the management window. Which of the two it is comes from mailMode, read when the row is filled.
 * setData also keeps a copy of the values it drew, and showsMember compares that copy with the
 * store, so the page can skip rows that are still right. A tap looks the member up again by id
 * instead of relying on the copy.
 */
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberListItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberManageSummonPage.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 10, BUTTON_HEIGHT = 50, RANK_SIZE = 48;
constexpr uint32_t PALE = 0xFFF2CC, GOLD = 0xFFE27A;
constexpr const char* MAIL_IMAGE = "img_mailRead";

uint32_t ownCityId() {
    // Without city data the id is 0, and the button then shows for members with a nonzero id.
    return CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
}

}  // namespace

// With own alliance 12 and 12 shown, the row manages unless allianceSend is set; with 15 shown it
// writes mail whatever the flag says. A player without data counts as alliance 0.
bool AllianceMemberListItem::mailMode() {
    const uint32_t own = CityData::player ? CityData::player->allianceId : 0;
    return AllianceLogic::allianceId != own || AllianceLogic::allianceSend;
}

void AllianceMemberListItem::initUI() {
    engine::JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, h)) {
        bg->setTouchable(false);
        _title->addChild(bg);
    }
    // The same thirds as the page's headings. With a columns width of 300 the name starts at 10,
    // the power at 110, and the rank icon is centred in the last third at 10 + 200 + 26 = 236.
    const double column = std::max(1.0, _columnsWidth / 3);
    auto text = [&](double x, uint32_t colour) {
        auto field = engine::JTextField::line(column, h, 20, colour);
        field->setHAlign(rt::HAlign::Left);
        field->setTouchable(false);
        field->setX(x);
        _title->addChild(field);
        return field;
    };
    _name = text(SIDE, GOLD);
    _power = text(SIDE + column, PALE);
    _rank = std::make_shared<engine::JImage>();
    _rank->setTouchable(false);
    _rank->setX(SIDE + 2 * column + (column - RANK_SIZE) / 2);
    _rank->setY((h - RANK_SIZE) / 2);
    _title->addChild(_rank);
}

// The two modes use different button classes, so a change of mode builds a new button. When the
// mode is unchanged the existing one is kept, with its listener, which spares scrolling rows the
// work.
void AllianceMemberListItem::setMail(bool mail) {
    if (_button && mail == _mail) return;
    _mail = mail;
    // Ends the subscription while the old button still exists, before it is removed or replaced.
    _buttonListener.reset();
    if (_button) _button->removeFromParent(true);
    if (mail) {
        // The mail picture at twice its size, in place of a labelled button.
        auto image = engine::SkinAssets::image(MAIL_IMAGE);
        // Without the picture the button is still created, only with nothing to scale.
        if (image) {
            image->setScaleX(2);
            image->setScaleY(2);
        }
        _button = std::make_shared<engine::JButton>(image);
    } else {
        _button = std::make_shared<GreenButton>(
            languageText("alliance.hasJoinAlliance.allianceMemberList.manager"), BUTTON_WIDTH, BUTTON_HEIGHT);
    }
    // Both kinds start at the same x, reckoned from the labelled button's width, whatever the
    // picture's own width. The y uses the real height, so each is centred.
    _button->setX(_width - SIDE - BUTTON_WIDTH);
    _button->setY((h - _button->height()) / 2);
    _buttonListener =
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    _title->addChild(_button);
}

void AllianceMemberListItem::setData(const std::any& value) {
    const uint32_t* id = std::any_cast<uint32_t>(&value);
    const auto member = id ? AllianceMemberListData::getInstance().getOne(*id) : nullptr;
    // An id the store doesn't know, a value of another type or a row not yet set up ends as an
    // empty row, not one with old contents.
    if (!member || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _id = member->idUser;
    // These copies must cover what the row draws from the record. A field drawn but not kept here
    // and compared in showsMember would stay out of date on screen.
    _rankShown = member->nRank;
    _powerShown = member->i64FC.value();
    _nameShown = member->szName;
    _rank->setUrl("alliance/rank" + std::to_string(member->nRank) + ".img");
    setText1(member->szName);
    setText2(member->i64FC.toString());
    // Comes before the visibility and the name, because the first call creates the button they are
    // set on.
    setMail(mailMode());
    // A player can neither manage nor write to himself.
    _button->setVisible(member->idUser != ownCityId());
    _button->setName(BUTTON_PREFIX + std::to_string(_id));  // for the desktop's control input
}

// Also reached from setData before initUI has run, hence the checks for each control. The id of 0
// makes showsMember fail for a real member, so the row is filled again when needed.
void AllianceMemberListItem::clear() {
    _id = 0;
    _rankShown = 0;
    _powerShown = 0;
    _nameShown.clear();
    if (_rank) _rank->setUrl("");
    setText1("");
    setText2("");
    if (_button) {
        _button->setName("");
        _button->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

bool AllianceMemberListItem::showsMember(uint32_t id) const {
    const auto member = AllianceMemberListData::getInstance().getOne(id);
    if (!member || !_button || _id != id) return false;
    // The mode and the button's visibility depend on shared state outside the record, so they are
    // compared too: when allianceSend changes, a row can need a refill though its member is the
    // same.
    return _rankShown == member->nRank && _powerShown == member->i64FC.value() &&
           _nameShown == member->szName && _mail == mailMode() && _button->visible() == (_id != ownCityId());
}

void AllianceMemberListItem::setText1(const std::string& text) {
    if (_name) _name->setText(text);
}

void AllianceMemberListItem::setText2(const std::string& text) {
    if (_power) _power->setText(text);
}

void AllianceMemberListItem::onButton() {
    const auto member = AllianceMemberListData::getInstance().getOne(_id);
    // The member may have left the store since the row was drawn; the tap then does nothing.
    if (!member) return;
    // Follows the mode the button was drawn with, so the tap does what the player saw even if
    // mailMode has changed since.
    if (_mail) {
        auto writer = engine::Mediator::create<WriteMailMediator>();
        writer->setNameAndId(member->szName, member->idUser);
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, std::shared_ptr<engine::Mediator>(writer));
        return;
    }
    engine::JAlert::showRender<AllianceMemberManageSummonPage>(
        engine::RenderParams{{"width", _width},
                             {"height", 4 * h},
                             {"rank", member->nRank},
                             {"txt", _name ? _name->text() : member->szName},
                             {"id", member->idUser}});
}

void AllianceMemberListItem::dispose() {
    if (isDisposed()) return;
    // The listener goes first, as its callback holds a raw this and the button is disposed next.
    _buttonListener.reset();
    if (_button) _button->dispose();
    _button.reset();
    _rank.reset();
    _name.reset();
    _power.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
