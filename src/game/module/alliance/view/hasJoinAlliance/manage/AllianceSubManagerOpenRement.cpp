/*
 * Builds the open and close buttons, sends the chosen setting to the server and mirrors its
 * answer. A tap only sends a request and starts a cooldown on the tapped button. The reply comes
 * back through update, which writes the new setting to AllianceData and hands it to follow, the
 * one place that decides which button is enabled. Because the setting lives in AllianceData, a
 * page built later starts from the last value stored there.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerOpenRement.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceManage.open.";
constexpr double SIDE = 30, BUTTON_WIDTH = 200, BUTTON_HEIGHT = 64;
// These values are both sent in the request and compared with the stored setting, so they must
// match what the reply carries in nData1.
constexpr int32_t OPEN = 0, CLOSED = 1;

}  // namespace

void AllianceSubManagerOpenRement::initilize() {
    const double width = std::max(1.0, _viewWidth);
    auto heading = engine::JTextField::line(width - 2 * SIDE, 44, 26, 0xFFE27A);
    heading->setHAlign(rt::HAlign::Left);
    heading->setText(languageText(std::string(WORDS) + "des"));
    heading->setX(SIDE);
    heading->setY(20);
    addChild(heading);
    auto rule = std::make_shared<rt::Quad>(width - 2 * SIDE, 2, 0x8A6A3A);
    rule->setX(SIDE);
    rule->setY(74);
    rule->setTouchable(false);
    addChild(rule);
    auto need = std::make_shared<engine::JTextField>(width - 2 * SIDE, 120,
                                                     languageText(std::string(WORDS) + "need"), 0xFFFFFF);
    need->setHAlign(rt::HAlign::Left);
    need->setFontSize(22);
    need->setX(SIDE);
    need->setY(90);
    need->setTouchable(false);
    addChild(need);

    const double buttonsY = 240;
    _open = std::make_shared<GreenButton>(languageText("alliance.open"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _open->setName(OPEN_NAME);
    _open->setX(width / 2 - BUTTON_WIDTH - 30);
    _open->setY(buttonsY);
    addChild(_open);
    _close = std::make_shared<RedButton>(languageText("alliance.close"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _close->setName(CLOSE_NAME);
    _close->setX(width / 2 + 30);
    _close->setY(buttonsY);
    addChild(_close);
    _listeners.push_back(
        _open->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onOpen(); }));
    _listeners.push_back(
        _close->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onClose(); }));
    // Needs both buttons to exist, since follow returns without effect otherwise. Registering
    // comes last, so a reply finds a page that is fully built.
    follow(AllianceData::getInstance().OpenRement);
    _registration = InterFaceRegistration(this);
}

// Anything other than 0 counts as closed: setting 0 enables only the close button, while 1 enables
// only the open button.
void AllianceSubManagerOpenRement::follow(int32_t setting) {
    if (!_open || !_close) return;
    _open->setEnabled(setting != OPEN);
    _close->setEnabled(setting == OPEN);
}

void AllianceSubManagerOpenRement::onOpen() {
    AllianceCreateNetLogic::setRecruitAlliance(OPEN);
    // The buttons stay as they are until the answer: the one pressed waits for it.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(*_open, CdFlag::ALLIANCE_SET);
}

void AllianceSubManagerOpenRement::onClose() {
    AllianceCreateNetLogic::setRecruitAlliance(CLOSED);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(*_close, CdFlag::ALLIANCE_SET);
}

void AllianceSubManagerOpenRement::update(const AllianceCreateReceiveVo* record) {
    // The same record type answers other alliance actions too, whose nData1 must not be taken for
    // a recruiting setting.
    if (!record || record->sAction != AllianceCreateActionType::MSG_ALLIANCE_OPT_ACTION_RECRUIT_SET) return;
    // Stored before the buttons change, so the shared value and the page agree.
    AllianceData::getInstance().OpenRement = record->nData1;
    follow(record->nData1);
}

void AllianceSubManagerOpenRement::dispose() {
    if (isDisposed()) return;
    // The registration and the listeners, whose callbacks hold a raw this, go before the buttons
    // they act on.
    _registration.reset();
    _listeners.clear();
    _open.reset();
    _close.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
