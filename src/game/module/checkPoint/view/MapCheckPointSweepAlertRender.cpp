/*
 * Lets the player pick a general and a number of runs for a sweep and sends both as one march. The
 * constructor builds all controls with the start button disabled, and showing the dialog then
 * loads the stage and works out the limit. Slider and step buttons both lead to setCount, which
 * updates the texts and ends in refresh, where the start button's state is decided. Choosing a
 * general asks for the march time, whose answer comes back through respondMarchOperate. Starting
 * checks energy, pending march, general and count once more before sending.
 */
#include "game/module/checkPoint/view/MapCheckPointSweepAlertRender.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/core/UiLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/data/CountryData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/module/checkPoint/logic/CheckPointDialogs.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/CheckPointFrame.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double M = 30, BAND_Y = 76, BAND_HEIGHT = 210, COUNTER_Y = 296, RIBBON_HEIGHT = 36, SLIDER_Y = 356;
constexpr double BOX_WIDTH = 130;
constexpr double START_HEIGHT = 64, START_Y = 450;

}  // namespace

MapCheckPointSweepAlertRender::MapCheckPointSweepAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    _registration = InterFaceRegistration(this);
    build();
    CheckPointFrame::fitToStage(*this, WIDTH, HEIGHT);
}

void MapCheckPointSweepAlertRender::build() {
    auto frame = CheckPointFrame::build(*this, WIDTH, HEIGHT, languageText("chooseMilitary.detail"),
                                        [this] { close(); });
    _listeners.push_back(std::move(frame.closeListener));
    _general = CheckPointFrame::generalBand(*this, M, BAND_Y, WIDTH - 2 * M, BAND_HEIGHT);
    _listeners.emplace_back(
        _general->addEventListener(ChooseGeneralItem::CHANGE, [this](rt::Event&) { onGeneralChange(); }));

    _counter = CheckPointFrame::ribbon(*this, M, COUNTER_Y, WIDTH - 2 * M, RIBBON_HEIGHT);
    auto separator = std::make_shared<Jline>(WIDTH - 2 * M);
    separator->setX(M);
    separator->setY(COUNTER_Y + 44);
    addChild(separator);

    _slider = engine::ViewBaseSkin::create<TwoButtonSlider>(WIDTH - 2 * M - BOX_WIDTH - 10, [this] {
        // Changes while the dialog is being built carry no count yet.
        if (!_settling && _slider && _start) setCount(uint32_t(std::max(0.0, _slider->value())));
    });
    _slider->setX(M);
    _slider->setY(SLIDER_Y);
    // Both ends stand at the least number of runs until showRender knows the real limit.
    _slider->slider->setMinimum(LEAST_RUNS);
    _slider->slider->setMaximum(LEAST_RUNS);
    addChild(_slider);
    _listeners.emplace_back(_slider->btn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_count > LEAST_RUNS) setCount(_count - 1);
    }));
    _listeners.emplace_back(_slider->btn2->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_count < _maxCount) setCount(_count + 1);
    }));
    _countText = std::make_shared<engine::JTextField>(BOX_WIDTH, 40, "0", 0x49200C);
    _countText->setBgSkin(engine::SkinAssets::s9("s9_shuzhixianshi", BOX_WIDTH, 40));
    _countText->setX(WIDTH - M - BOX_WIDTH);
    _countText->setY(SLIDER_Y);
    _countText->setTouchable(false);
    addChild(_countText);

    _start =
        std::make_shared<RedButton>(languageText("sweep.startSweep") + "\n ", WIDTH - 2 * M, START_HEIGHT);
    _start->setX(M);
    _start->setY(START_Y);
    _start->setEnabled(false);
    addChild(_start);
    _listeners.emplace_back(
        _start->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onStart(); }));
    // The button is 596 - 60 = 536 wide, so its middle is 268: the energy part starts at 118 and
    // the time part at 288.
    const double middle = (WIDTH - 2 * M) / 2;
    auto costs = CheckPointFrame::costLabels(*_start, START_HEIGHT, {middle - 150, middle - 120, 110, ""},
                                             {middle + 20, middle + 50, 110, ""});
    _energy = costs.energy;
    _time = costs.time;
}

void MapCheckPointSweepAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data))
        _checkPointId = uint32_t(params->number("checkPointId"));
    auto& rules = CountryCheckPointLogic::getInstance();
    _detail = rules.getCheckPointDetailCfgVo(_checkPointId);
    auto record = CheckPointData::getInstance().getOne(_checkPointId);
    // A stage that is unknown or not passed leaves the limit and the count at 0, so the start
    // button stays disabled.
    if (!_detail || !record || record->sPassed != 1) return;
    _isBoss = CountryCheckPointLogic::isBoss(_checkPointId);
    _fightCount = record->nFightCount;
    _info = rules.getCheckPointInfoCfgVo(_checkPointId);
    if (!_info) return;
    _maxCount = CountryCheckPointLogic::sweepMost(
        CountryCheckPointLogic::currentEnergy(), _detail->costEnergy, _isBoss, _info->maxAttact, _fightCount);
    // The boss stage shows its fights against their maximum, such as 1/5, while another stage
    // shows how many runs are possible.
    _counter->setText(_isBoss ? languageText("sweep.canWar") + std::to_string(_fightCount) + "/" +
                                    std::to_string(_info->maxAttact)
                              : languageText("sweep.enegyWar") + std::to_string(_maxCount));
    // The maximum must not fall below the slider's minimum. With a limit of 1 the slider stays
    // fixed at 2 while the count itself becomes 0.
    _slider->slider->setMaximum(std::max(_maxCount, LEAST_RUNS));
    // The dialog opens on the largest sweep possible.
    setCount(_maxCount >= LEAST_RUNS ? _maxCount : 0);
    if (const uint32_t remembered = GeneralsListData::getInstance().checkPointGeneralId())
        takeGeneral(remembered);
    // Needed again after the general is taken, because the refresh inside setCount ran before
    // that.
    refresh();
}

void MapCheckPointSweepAlertRender::setCount(uint32_t count) {
    // With a limit of 7, a count of 9 becomes 7 and a count of 1 becomes 2. With a limit below 2
    // no sweep is possible and the count is 0, which also keeps clamp from getting a lower bound
    // above its upper one.
    _count = _maxCount >= LEAST_RUNS ? std::clamp(count, LEAST_RUNS, _maxCount) : 0;
    // Setting the slider can call back into its change handler. The flag makes the handler ignore
    // that, so setCount is not entered a second time.
    _settling = true;
    // A count of 0 lies below the slider's minimum and is therefore not passed on.
    if (_count != 0) _slider->setValue(_count);
    _settling = false;
    _countText->setText(std::to_string(_count));
    // Widened before multiplying, so a large cost times many runs cannot overflow 32 bits.
    const uint64_t cost = _detail ? uint64_t(_detail->costEnergy) * _count : 0;
    _energy->setText(std::to_string(cost) + "/" + std::to_string(CountryCheckPointLogic::currentEnergy()));
    refresh();
}

void MapCheckPointSweepAlertRender::refresh() {
    bool enabled = _count != 0 && _general->generalsId().has_value();
    // A boss stage whose fights are used up, such as 5/5, stays closed even with a general and a
    // count chosen.
    if (enabled && _isBoss) enabled = _info && _fightCount < _info->maxAttact;
    _start->setEnabled(enabled);
}

void MapCheckPointSweepAlertRender::takeGeneral(uint32_t typeId) {
    _general->updateInfo(typeId);
}

void MapCheckPointSweepAlertRender::onGeneralChange() {
    const auto& pending = CountryData::getInstance().mMarch;
    // The query describes the march from the pending one, so without it, or without a general,
    // just the button is brought up to date.
    if (pending && _general->generalsId())
        CountryNetLogic::queryMatchTime(pending->marchType, 0, pending->pos, {}, pending->param,
                                        pending->data2, _general->generalsId(), 1);
    refresh();
}

void MapCheckPointSweepAlertRender::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    // Replies to other march requests can arrive here too, and they must not overwrite the time
    // shown.
    if (!CountryNetLogic::answersPendingMatchTime(reply)) return;
    _time->setText(engine::TimerUtils::showTime(double(reply.nParam) * 1000));
}

void MapCheckPointSweepAlertRender::onStart() {
    auto self = shared_from_this();  // closing every view below lets go of this dialog
    if (!_detail) return;
    // Energy can have changed since the count was chosen, so the cost is compared with the present
    // amount. A refusal keeps the dialog open with its choices.
    if (uint64_t(_detail->costEnergy) * _count > CountryCheckPointLogic::currentEnergy()) {
        CheckPointDialogs::energyWarn("chooseMilitary.tipsDes3");
        return;
    }
    // Held by value, unlike in onGeneralChange, so that replacing the stored march during the
    // calls below does not affect it.
    const auto pending = CountryData::getInstance().mMarch;
    if (!pending || !_general->generalsId() || _count == 0) return;
    CountryNetLogic::startMarch(pending->marchType, 0, pending->pos, {}, pending->param, pending->data2,
                                pending->data3, _general->generalsId(), _count);
    // The general is read from this dialog's own item, so it is remembered before the views are
    // closed. The next sweep dialog preselects it.
    GeneralsListData::getInstance().setCheckPointGeneralId(_general->generalsTypeId());
    UiLogic::closeUI();
}

void MapCheckPointSweepAlertRender::dispose() {
    if (isDisposed()) return;
    // Dropped before the controls are torn down, so that march replies no longer reach this
    // dialog.
    _registration.reset();
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
