/*
 * Lays out a player's page and fills it as answers arrive. initialize builds the fixed parts and
 * hides them behind a spinner; setIsMyself adds the row of action buttons; updateInformation
 * accepts the profile of the page's player, reveals the body and enables the buttons. Statistics
 * come separately through updateDetail. _info is the gate for the button handlers, which do
 * nothing until a profile is stored, and _isMyself selects between own and foreign behaviour.
 */
#include "game/module/information/view/InformationSkin.h"

#include <string>

#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/common/MiniItems.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/DetailBlocks.h"
#include "game/customUI/others/JSrocllText.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/LightTitleIconText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/WaitHint.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/information/logic/InformationDetailLogic.h"
#include "game/module/information/view/InformationActions.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr uint32_t DEFAULT_PORTRAIT = 1;

constexpr double EDGE = 15;
constexpr double PORTRAIT_SCALE = 0.8;
constexpr double VIP_SCALE = 0.5;
constexpr double TEXT_X = 160;
constexpr double SIDE_BUTTON_WIDTH = 140;
constexpr double SIDE_BUTTON_HEIGHT = 50;
constexpr double SIGNATURE_HEIGHT = 40;
constexpr double GAP = 8;

// One of the four value cells: the key of its title text and the path of its icon.
struct Headline {
    const char* title;
    const char* icon;
};
// The order is fixed by updateInformation, which writes power, kills, VIP level and loyalty to
// _values by index. Moving an entry here without changing those indices would put numbers under
// the wrong title.
constexpr Headline HEADLINES[] = {
    {"cityDetail.word1", "pic/power.img"},
    {"cityDetail.word2", "pic/killNum.img"},
    {"cityDetail.word3", "pic/vipGeneral.img"},
    {"cityDetail.word4", "alliance/honor.img"},
};

// Gives 0 while the city data is not loaded.
uint32_t ownCityId() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
}

}  // namespace

InformationSkin::InformationSkin() = default;

void InformationSkin::initialize() {
    PanelBaseSkin::initialize();
    if (!_container) return;
    const double width = containerViewWidth();
    centreContainer();
    _body = std::make_shared<rt::Sprite>();
    _container->addChild(_body);
    buildHead(width);
    buildValues(width, HEAD_HEIGHT + GAP);
    // The four values take two rows, so the separator comes below the head, a gap, two cell
    // heights and another gap. The buttons and the statistics are then placed from this line
    // downwards.
    const double lineY = HEAD_HEIGHT + GAP + 2 * VALUE_HEIGHT + GAP;
    auto line = std::make_shared<Jline>(width);
    line->setY(lineY);
    _body->addChild(line);
    // Kept in a field because setIsMyself builds the buttons later and needs their height on the
    // page.
    _buttonsY = lineY + GAP;
    const double listY = _buttonsY + BUTTON_HEIGHT + GAP;
    // The statistics take the height that is left; on a view too short for the rest this is 0 and
    // never negative.
    _statistics = std::make_shared<engine::JScrollContainer>(
        width, std::max(0.0, double(containerViewHeight()) - listY));
    _statistics->setY(listY);
    _body->addChild(_statistics);
    // Hidden behind the spinner until the profile arrives.
    _body->setVisible(false);
    WaitHint::instance()->showHere(_container, width / 2, containerViewHeight() / 2.0);
    // Comes last, so that answers find the fields they write to already built.
    _registration = InterFaceRegistration(this);
}

void InformationSkin::buildHead(double width) {
    if (auto plate = engine::SkinAssets::s9("s9_bgSekuai", width, HEAD_HEIGHT)) _body->addChild(plate);
    _portrait = engine::JUnit::create<HeroUnit>();
    _portrait->setScaleX(PORTRAIT_SCALE);
    _portrait->setScaleY(PORTRAIT_SCALE);
    _portraitButton = std::make_shared<engine::JButton>(_portrait);
    _portraitButton->setName(PORTRAIT_BUTTON);
    _portraitButton->setX(EDGE);
    _portraitButton->setY(EDGE);
    // Stays disabled until a profile arrives, and then becomes enabled only on the own page.
    _portraitButton->setEnabled(false);
    _body->addChild(_portraitButton);
    _listeners.push_back(
        _portraitButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onPortrait(); }));

    // Read once while building: a viewer who is in no alliance at this moment gets no alliance
    // button on this page, even if the profile has an alliance.
    const bool inAlliance = CityData::player && CityData::player->allianceId > 0;
    // The alliance and graveyard buttons stand at the right, one above the other.
    const double sideWidth = SIDE_BUTTON_WIDTH + EDGE;
    _vip = std::make_shared<engine::JImage>();
    _vip->setX(TEXT_X);
    _vip->setY(EDGE);
    // The badge's size is known only once its image has loaded, so scaling and the name's position
    // are settled here. No URL is set before updateInformation, by which time _name exists.
    _vip->setCompleteFun([this] {
        _vip->setScaleX(VIP_SCALE);
        _vip->setScaleY(VIP_SCALE);
        placeName();
    });
    _body->addChild(_vip);
    // The width leaves out the side buttons, so a long name does not run under them.
    _name = std::make_shared<engine::JTextField>(width - TEXT_X - sideWidth - EDGE, 50, "", 0xFFFFFF, 24);
    _name->setHAlign(rt::HAlign::Left);
    _name->setY(EDGE);
    _body->addChild(_name);
    placeName();
    _signature =
        engine::ViewBaseSkin::create<JSrocllText>(width - TEXT_X - sideWidth - EDGE, SIGNATURE_HEIGHT);
    _signature->setName(SIGNATURE_NAME);
    _signature->setX(TEXT_X);
    _signature->setY(EDGE + 60);
    _body->addChild(_signature);
    _listeners.push_back(
        _signature->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSignature(); }));

    // Offered to a viewer inside an alliance; it waits for a profile with an alliance.
    if (inAlliance) {
        _alliance = std::make_shared<GreenButton>(TypeTexts::word("mainUi.mainButton.alliance"),
                                                  SIDE_BUTTON_WIDTH, SIDE_BUTTON_HEIGHT);
        _alliance->setName(ALLIANCE_BUTTON);
        _alliance->setX(width - SIDE_BUTTON_WIDTH - EDGE);
        _alliance->setY(EDGE);
        _alliance->setVisible(false);
        _body->addChild(_alliance);
        _listeners.push_back(_alliance->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
            if (_info) InformationActions::alliance(*_info, _isMyself);
        }));
    }
    _graveyard = std::make_shared<GreenButton>(BuildType::getName(BuildType::CEMETERY), SIDE_BUTTON_WIDTH,
                                               SIDE_BUTTON_HEIGHT);
    _graveyard->setName(GRAVEYARD_BUTTON);
    _graveyard->setX(width - SIDE_BUTTON_WIDTH - EDGE);
    _graveyard->setY(HEAD_HEIGHT - SIDE_BUTTON_HEIGHT - EDGE);
    _graveyard->setEnabled(false);
    _body->addChild(_graveyard);
    _listeners.push_back(_graveyard->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_info) InformationActions::graveyard(*_info, _isMyself);
    }));
}

void InformationSkin::buildValues(double width, double y) {
    // Two columns with an edge at the left, between them and at the right: a width of 600 gives
    // (600 - 45) / 2 = 277.5 per cell.
    const double cellWidth = (width - 3 * EDGE) / 2;
    for (size_t i = 0; i < _values.size(); ++i) {
        auto value = std::make_shared<TitleIconText>(cellWidth, 0, TypeTexts::word(HEADLINES[i].title),
                                                     "img_wood_s", "s9_bgNongchangshuju");
        value->setUrl(HEADLINES[i].icon);
        lightenTitleIconText(*value);
        // The remainder picks the column and the quotient the row. Index 3 lands in column 1, row
        // 1, which at width 600 is x = 15 + 277.5 + 15 = 307.5.
        value->setX(EDGE + double(i % 2) * (cellWidth + EDGE));
        value->setY(y + double(i / 2) * VALUE_HEIGHT);
        _body->addChild(value);
        _values[i] = value;
    }
}

// Puts the name after the VIP badge, or at TEXT_X when no badge shows. A badge 60 wide at x 160
// puts the name at 160 + 60 + 8 = 228. While the image is still loading the name stays at TEXT_X;
// the completion handler calls this again.
void InformationSkin::placeName() {
    const bool vipShown = _vip && _vip->visible() && !_vip->url().empty() && _vip->image();
    _name->setX(vipShown ? _vip->x() + _vip->width() + GAP : TEXT_X);
}

// Rebuilds the action row, so it may be called again when the page changes player. The own page
// gets three buttons, another player's four. The body must exist by then, or no buttons are made.
void InformationSkin::setIsMyself(bool value) {
    _isMyself = value;
    for (const auto& button : _buttons) {
        _body->removeChild(button.get());
        button->dispose();
    }
    _buttons.clear();
    if (!_body) return;
    _labels = InformationDetailLogic::getBtnLabel(value ? 4 : 5);
    // The first piece is no label.
    if (!_labels.empty()) _labels.erase(_labels.begin());
    // Fixes the count whatever the text held: surplus labels are cut and lacking ones become
    // empty. It also keeps the division below from meeting a zero size.
    _labels.resize(value ? 3 : 4);
    const double width = containerViewWidth() / double(_labels.size());
    for (size_t i = 0; i < _labels.size(); ++i) {
        // The buttons share the full width: at 600 each is 200 wide on the own page and 150 on
        // another's.
        auto button = std::make_shared<GreenButton>(_labels[i], width, BUTTON_HEIGHT);
        button->setName(std::string(ACTION_BUTTON) + std::to_string(i + 1));
        button->setX(double(i) * width);
        button->setY(_buttonsY);
        // Nothing to act on before the profile.
        button->setEnabled(_info.has_value());
        _body->addChild(button);
        // The index is captured by value, since the loop variable is gone when the button is
        // pressed; onAction turns it into the action.
        _listeners.push_back(
            button->addEventListener(rt::PackButton::TRIGGERED, [this, i](rt::Event&) { onAction(i); }));
        _buttons.push_back(button);
    }
    // Overrides the numbered name given in the loop, so the first button is found as HERO_BUTTON
    // and not by its number.
    if (!_buttons.empty()) _buttons[0]->setName(HERO_BUTTON);
}

void InformationSkin::onAction(size_t index) {
    if (!_info) return;
    // The index is the button's place in the row. The own row is hero, breakdown, board; another
    // player's is hero, mail, board, friend request, so only index 1 depends on _isMyself and
    // index 3 does not occur on the own page.
    switch (index) {
        case 0:
            InformationActions::hero(*_info, _isMyself);
            break;
        case 1:
            if (_isMyself)
                InformationActions::breakdown(_labels[index]);
            else
                InformationActions::mail(*_info);
            break;
        case 2:
            InformationActions::board(*_info, _labels[index]);
            break;
        case 3:
            InformationActions::friendRequest(*_info);
            break;
        default:
            break;
    }
}

void InformationSkin::onPortrait() {
    // The check on the own page is repeated here and does not rest on the button being disabled.
    if (_isMyself && _info) InformationActions::choosePortrait();
}

void InformationSkin::onSignature() {
    if (_isMyself && _info) InformationActions::editSignature();
}

void InformationSkin::updateInformation(const UserProfileInfoReceiveVo& info) {
    // Profiles of other players may pass while this page is open.
    if (info.idTarget != UInt64(_playerId, 0) || !_body) return;
    WaitHint::instance()->hide();
    _body->setVisible(true);
    // A copy is kept, because the handlers use the profile long after this call has ended.
    _info = info;
    // The field reads markup, so the name is escaped; otherwise a name containing markup
    // characters would be taken as formatting.
    _name->setHtmlText(rt::TextMarkup::escape(info.getFullName()));
    _values[0]->valueText()->setText(info.i64Power.toString());
    _values[1]->valueText()->setText(info.i64KillNum.toString());
    _values[3]->valueText()->setText(info.i64Loyalty.toString());
    // The clock is divided by 1000 to match the unit of nVipEndTime. A clock of 5000500 becomes
    // 5000.5, so an end time of 5000 has passed while 5001 still counts as VIP.
    const double now = double(HeartBeat::getInstance().systemDate()) / 1000;
    if (double(info.nVipEndTime) < now) {
        _values[2]->valueText()->setText(TypeTexts::word("information.noVip"));
        // An empty URL and a hidden badge each make placeName fall back to TEXT_X.
        _vip->setUrl("");
        _vip->setVisible(false);
    } else {
        _values[2]->valueText()->setText(std::to_string(info.nVipLev));
        _vip->setVisible(true);
        _vip->setUrl("vip/v" + std::to_string(info.nVipLev) + ".img");
    }
    // Needed even though the badge's completion handler does the same: without VIP no image loads,
    // and the name must still move back.
    placeName();
    // A player who chose no portrait (0) wears the first, as the hero's own record does.
    auto row = HeroLogic::getHeroIcon(info.nLookface);
    // An unknown portrait id also falls back to the first one. If that row is missing as well, the
    // portrait is left as it is.
    if (!row) row = HeroLogic::getHeroIcon(DEFAULT_PORTRAIT);
    if (row) _portrait->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    const bool own = info.idTarget == UInt64(ownCityId(), 0);
    // On the own profile the signature comes from the local player record and not from the answer,
    // as long as that record exists.
    _signature->setText(own && CityData::player ? CityData::player->szSignature : info.szSignature);
    _signature->start();
    _portraitButton->setEnabled(_isMyself);
    _graveyard->setEnabled(true);
    for (const auto& button : _buttons) button->setEnabled(true);
    // A player outside any alliance has no alliance to show.
    if (_alliance) _alliance->setVisible(info.idAlliance.value() != 0);
}

// Rebuilds the statistics from scratch on each answer and ignores the argument. It does not need
// _info, so it can run before the profile arrives; the result then stays unseen until the body is
// shown.
void InformationSkin::updateDetail(int32_t) {
    if (!_statistics) return;
    _statistics->removeChildren(0, -1, true);
    _statisticsLines.clear();
    auto content = std::make_shared<rt::Sprite>();
    double y = 0;
    for (const auto& section : InformationDetailLogic::getCityDetailTitle()) {
        const auto lines = InformationDetailLogic::getCityDetailData(section.key);
        // Each block starts at the y returned for the one before it, so sections of any length
        // stack without overlap.
        y = DetailBlocks::stack(*content, containerViewWidth(), y, section.title, lines);
        _statisticsLines.push_back(section.title);
        for (const auto& line : lines) _statisticsLines.push_back(line.label + " " + line.value);
    }
    _statistics->addChild(content);
}

void InformationSkin::changeHeroIcon(uint32_t icon) {
    // The local record is updated even when another player's page is open, so the new portrait is
    // there for the next use.
    if (CityData::player) CityData::player->hero.lookface = icon;
    // Only the own page shows the own portrait.
    if (_isMyself && _portrait) _portrait->setUrl(HeroLogic::getHeroUrl(icon));
}

void InformationSkin::updateMiniItems(const MiniItemsReceiveVo& data) {
    // A refused signature keeps the one shown.
    if (data.sAction != MiniItemsActionType::ACTION_SIGNATURE_SET || data.sResult != 0 || !_signature) return;
    // The text shown comes from the answer, not from the editor.
    _signature->setText(data.szContent);
    _signature->start();
}

void InformationSkin::dispose() {
    WaitHint::instance()->hide();
    // Registration and listeners go before the base is taken down, because both lead back into
    // this object: the handlers capture this and use _info and the child views.
    _registration.reset();
    _listeners.clear();
    _info.reset();
    if (_signature) _signature->stop();
    PanelBaseSkin::dispose();
}

}  // namespace game
