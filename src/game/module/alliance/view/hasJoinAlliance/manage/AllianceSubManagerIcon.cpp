/*
 * Lets the player browse alliance emblems, see the price of one and send the paid change. The
 * emblem in the box is the state the handlers share: show() sets it, the chooser and the reset
 * button change it, and confirming sends it. The confirm button starts disabled and is enabled
 * only by a choice from the chooser that passes the price check. A settings answer writes the
 * alliance's emblem into the player record, which is what later choices and resets compare with.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/CityData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/IconSuspend.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceManage.mark.";
constexpr double BOX = 130, BUTTON_WIDTH = 180, BUTTON_HEIGHT = 60;

// Reads the player record afresh on each call, so it follows what update() stores there. 0 stands
// for no player or no emblem known.
uint32_t currentIcon() {
    return CityData::player ? CityData::player->allianceIcon : 0;
}

std::string word(const char* key) {
    return languageText(std::string(WORDS) + key);
}

}  // namespace

// Builds the controls from top to bottom, then wires the buttons, shows the present emblem and
// registers for answers last, when the controls that update() changes exist.
void AllianceSubManagerIcon::initilize() {
    // The alliance's emblem is unknown yet: its settings say it.
    if (currentIcon() == 0) AllianceCreateNetLogic::queryState();
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    auto strip = engine::SkinAssets::s9("s9_tabBtn1Down", width - 40, 50);
    strip->setX(20);
    strip->setY(20);
    strip->setTouchable(false);
    addChild(strip);
    auto title = engine::JTextField::line(width - 40, 50, 24, 0xFFE27A);
    title->setText(word("currentIcon"));
    title->setX(20);
    title->setY(20);
    title->setTouchable(false);
    addChild(title);
    const double boxY = 100;
    auto box = engine::SkinAssets::s9("s9_TimeQueueItemBg", BOX, BOX);
    box->setX((width - BOX) / 2);
    box->setY(boxY);
    box->setTouchable(false);
    addChild(box);
    _emblem = std::make_shared<engine::JImage>();
    _emblem->setTouchable(false);
    _emblem->setX(box->x() + 15);
    _emblem->setY(boxY + 15);
    addChild(_emblem);
    const double buttonsY = boxY + BOX + 30;
    _reset = std::make_shared<RedButton>(word("returnIcon"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _reset->setName(RESET_NAME);
    // The two buttons stand 20 either side of the centre. With a width of 600 the reset button
    // covers 100 to 280 and the browse button 320 to 500.
    _reset->setX(width / 2 - BUTTON_WIDTH - 20);
    _reset->setY(buttonsY);
    addChild(_reset);
    _browse = std::make_shared<GreenButton>(word("browse"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _browse->setName(BROWSE_NAME);
    _browse->setX(width / 2 + 20);
    _browse->setY(buttonsY);
    addChild(_browse);
    // The price with the gold icon under the confirm button's label.
    const double confirmY = std::max(buttonsY + BUTTON_HEIGHT + 40, height - BUTTON_HEIGHT - 80);
    _confirm = std::make_shared<GreenButton>(word("confirmChange"), BUTTON_WIDTH + 40, BUTTON_HEIGHT);
    _confirm->setName(CONFIRM_NAME);
    // The change is paid for: locked until its answer.
    _confirm->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // The same flag is passed to the cool-down manager in onConfirm(), which ties this button to
    // the lock started there.
    _confirm->setCdFlag(CdFlag::ALLIANCE_SET);
    _confirm->setX((width - BUTTON_WIDTH - 40) / 2);
    _confirm->setY(confirmY);
    _confirm->setEnabled(false);
    addChild(_confirm);
    if (auto gold = engine::SkinAssets::image("img_Money")) {
        gold->setTouchable(false);
        gold->setWidth(30);
        gold->setHeight(30);
        gold->setX(width / 2 - 40);
        gold->setY(confirmY + BUTTON_HEIGHT + 6);
        addChild(gold);
    }
    _price = engine::JTextField::line(120, 34, 22, 0xFFE27A);
    _price->setHAlign(rt::HAlign::Left);
    _price->setText("0");
    _price->setX(width / 2 - 4);
    _price->setY(confirmY + BUTTON_HEIGHT + 4);
    _price->setTouchable(false);
    addChild(_price);
    _listeners.push_back(
        _reset->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onReset(); }));
    _listeners.push_back(
        _browse->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onBrowse(); }));
    _listeners.push_back(
        _confirm->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onConfirm(); }));
    show(currentIcon());
    _registration = InterFaceRegistration(this);
}

// An id missing from the emblem table is shown as nothing: the box is hidden and _shown becomes 0,
// which makes onConfirm() return without sending.
void AllianceSubManagerIcon::show(uint32_t id) {
    if (!_emblem) return;
    const bool known = HeroLogic::getAllianceIconList(id) != nullptr;
    _shown = known ? id : 0;
    const std::string url = known ? HeroLogic::getAllianceUrl(id) : std::string();
    _emblem->setUrl(url);
    _emblem->setVisible(!url.empty());
}

// The player record takes the answered emblem even when the table does not know it, but the box
// then keeps what it showed before.
void AllianceSubManagerIcon::update(const AllianceCreateReceiveVo* record) {
    if (!record) return;
    if (CityData::player) CityData::player->allianceIcon = record->sIcon;
    if (HeroLogic::getAllianceIconList(record->sIcon)) show(record->sIcon);
}

// An id without a table row, or an answer after the controls are gone, changes nothing.
void AllianceSubManagerIcon::onChosen(uint32_t id) {
    const auto row = HeroLogic::getAllianceIconList(id);
    if (!row || !_confirm) return;
    show(id);
    _price->setText(std::to_string(row->prize));
    const uint64_t gold = CityData::player ? CityData::player->cash : 0;
    // Both conditions must hold: an emblem other than the present one, and enough gold. A price of
    // 500 is payable with exactly 500 but not with 499. Without a player the gold counts as 0.
    _confirm->setEnabled(row->id != currentIcon() && gold >= row->prize);
}

// Goes back to the present emblem locally, with no request. Confirm is disabled because the box no
// longer holds a different emblem.
void AllianceSubManagerIcon::onReset() {
    if (!_confirm) return;
    show(currentIcon());
    _confirm->setEnabled(false);
}

void AllianceSubManagerIcon::onBrowse() {
    // The chooser's callback can arrive after this page is disposed or destroyed. The weak pointer
    // is captured beside the raw this and tested first, so this is not touched once _life has been
    // released.
    std::weak_ptr<int> life = _life;
    IconSuspend::show(HeroLogic::ALLIANCE_ICON_TYPE, [this, life](uint32_t id) {
        if (!life.expired()) onChosen(id);
    });
}

void AllianceSubManagerIcon::onConfirm() {
    // 0 means the box is empty, so there is no emblem to send.
    if (_shown == 0) return;
    AllianceCreateNetLogic::setIconAlliance(_shown);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::ALLIANCE_SET);
}

void AllianceSubManagerIcon::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    // Dropping the only strong reference expires the weak pointers held by open choosers, so their
    // late answers are ignored.
    _life.reset();
    _listeners.clear();
    _emblem.reset();
    _price.reset();
    _reset.reset();
    _browse.reset();
    _confirm.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
