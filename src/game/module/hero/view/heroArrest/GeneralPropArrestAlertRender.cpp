/*
 * Adds the capture view and two captive-specific actions to the general card. The base class
 * builds the card first; showRender then slots the view in above the button row and relabels the
 * two buttons, and updateGeneralsInfo fills the view and the reward text when a record for this
 * general arrives. The left button asks for a sum and sends it as a reward, while the right one
 * fills the shared pending march and hands over to the openSendTroops hook. The hook and the card
 * opener are static, so they are set once and serve whichever card is open.
 */
#include "game/module/hero/view/heroArrest/GeneralPropArrestAlertRender.h"

#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/view/GeneralListItem.h"
#include "game/module/hero/view/heroArrest/GeneralArrestView.h"
#include "game/module/hero/view/heroReward/HeroRewardSuspend.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
// Vertical room kept for the capture view; the button row moves down by this plus GAP.
constexpr double VIEW_HEIGHT = 100;
}  // namespace

void GeneralPropArrestAlertRender::registerCard() {
    GeneralListItem::openCapturedCard = [](uint32_t generalType) {
        // A second request while a card is open is dropped, even when it names another general.
        if (engine::JAlert::getAlertById(RENDER_ID)) return;
        engine::JAlert::showRender<GeneralPropArrestAlertRender>(
            engine::RenderParams{{"renderWidth", 600.0},
                                 {"renderHeight", 630.0},
                                 {"type", 0u},
                                 {"generalId", generalType},
                                 {"state", 4u}});
    };
}

void GeneralPropArrestAlertRender::showRender(const std::any& data) {
    GeneralPropAlertRender::showRender(data);
    // Without the base's buttons the card stays as the base built it. _arrestView then stays null,
    // which is what updateGeneralsInfo tests before it touches the buttons or _money.
    if (!_btnRow || !_btn1 || !_btn2) return;
    const double width = _renderWidth - 40;
    _arrestView = std::make_shared<GeneralArrestView>(width);
    // The view takes the row's present y, so this has to be read before the next line moves the
    // row down.
    _arrestView->setY(_btnRow->y());
    _btnRow->setY(_btnRow->y() + VIEW_HEIGHT + GAP);
    _content2->addChild(_arrestView);
    // The extra blank line lifts the words into the upper part of the button, leaving the lower
    // half for the coin figure placed over it.
    _btn1->setText(languageText("general.arrest") + "\n ");
    _money = std::make_shared<engine::JTextField>(BUTTON_WIDTH, 26, "0", 0xFFFFFF);
    _money->setFontSize(18);
    // The figure lies over the button, so it must let taps through.
    _money->setTouchable(false);
    _money->setX(_btn1->x());
    _money->setY(BUTTON_HEIGHT / 2 + 2);
    _btnRow->addChild(_money);
    _btn2->setText(languageText("general.march"));
    _btn2->changeSkin("skin", engine::SkinAssets::s9(GreenButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    _showsCount = false;
    if (_countBox) _countBox->setVisible(false);
    advanceJudgeSizeLayout();
}

void GeneralPropArrestAlertRender::updateGeneralsInfo(const GeneralsInfoReceiveVo& vo) {
    const bool own = _row && vo.idWarrior == _row->generalType;
    GeneralPropAlertRender::updateGeneralsInfo(vo);
    if (!own || !_arrestView) return;
    _btn1->setEnabled(true);
    _btn2->setEnabled(true);
    _arrestView->updateInfo(vo);
    // _money is created together with _arrestView, so the check above covers it too. Without a
    // capture record the earlier figure stays.
    if (!vo.stCatchedInfo.empty()) _money->setText(std::to_string(vo.stCatchedInfo.front().nMoneyReward));
}

void GeneralPropArrestAlertRender::onBtn1() {
    if (!_listVo) return;
    // The id is copied into the callback, which therefore doesn't depend on this card still being
    // open when the sum is confirmed.
    const UInt64 generalId = _listVo->i64WarriorID;
    HeroRewardSuspend::open(
        [generalId](uint32_t money) { GeneralNetLogic::rewardGeneral(generalId, money); });
}

// Prepares a rescue march to the place in the first capture record. A captor in another server
// group, or a missing player, gives only a notice: the card stays open and the march keeps its old
// type and position.
void GeneralPropArrestAlertRender::onBtn2() {
    auto& country = CountryData::getInstance();
    if (!country.mMarch) country.mMarch = std::make_shared<MarchWithVo>();
    if (!_info || _info->stCatchedInfo.empty()) return;
    const GeneralsCatchedInfoVo& catched = _info->stCatchedInfo.front();
    const auto& player = CityData::player;
    if (!player || catched.nServerGoup != player->serverGroup) {
        engine::JAlert::show(languageText("general.tips11"), languageText("general.tipsDes11"),
                             engine::JAlert::OK);
        return;
    }
    // Type and target are written before the hook runs, because the panel it opens works on this
    // pending march.
    country.mMarch->marchType = RESCUE_MARCH;
    country.mMarch->pos = rt::Point{double(catched.sPosX), double(catched.sPosY)};
    if (openSendTroops) openSendTroops();
    close();
}

void GeneralPropArrestAlertRender::dispose() {
    if (isDisposed()) return;
    if (_arrestView) _arrestView->dispose();
    _arrestView.reset();
    GeneralPropAlertRender::dispose();
}

}  // namespace game
