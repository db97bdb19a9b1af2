/*
 * Runs the choice of a general and troop counts for one stage, from opening to sending the march.
 * The counts lie in one record shared with the list's rows, so a moved slider, the fill button and
 * a new general all change the same numbers. A change of general or a fill first passes through
 * fillList, which fits the counts to the cap, then through changeValue, which recounts, switches
 * the start button and asks for the march time. The march itself is not made here: its type,
 * target and parameters come from the pending march in CountryData. showRender has to find the
 * stage's row first, since without it the list stays empty and start stays disabled.
 */
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ChooseArmyRules.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/core/UiLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/unit/GeneralUnit.h"
#include "game/data/CountryData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/module/checkPoint/logic/CheckPointDialogs.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/CheckPointFrame.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// The bands follow each other down the dialog: the general ends at 76 + 220 = 296, the total at
// 304 + 36 = 340 and the list at 348 + 420 = 768, just above the separator at 785 - 15 = 770.
// Moving one means moving those below it.
constexpr double M = 30, BAND_Y = 76, BAND_HEIGHT = 220, TOTAL_Y = 304, RIBBON_HEIGHT = 36, LIST_Y = 348;
constexpr double LIST_HEIGHT = 420;
constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 70, BUTTON_Y = 785;
constexpr uint32_t FILL_STEP = 509, START_STEP = 510;

// False for every step once outCmpl is set, which onStart does when the last step is done.
bool tutorialAt(uint32_t step) {
    return NoobData::index == step && !NoobData::outCmpl;
}

}  // namespace

ChooseMilitaryAlertRender::ChooseMilitaryAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    build();
    _registration = InterFaceRegistration(this);
    NoobManager::getInstance().add(this);
    CheckPointFrame::fitToStage(*this, WIDTH, HEIGHT);
}

ChooseMilitaryAlertRender::~ChooseMilitaryAlertRender() {
    NoobManager::getInstance().remove(this);
}

void ChooseMilitaryAlertRender::build() {
    auto frame = CheckPointFrame::build(*this, WIDTH, HEIGHT, languageText("chooseMilitary.detail"),
                                        [this] { close(); });
    _listeners.push_back(std::move(frame.closeListener));

    // The cap depends on the general's type and level, so the counts are fitted to the new cap
    // before they are totalled.
    _general = CheckPointFrame::generalBand(*this, M, BAND_Y, WIDTH - 2 * M, BAND_HEIGHT);
    _listeners.emplace_back(_general->addEventListener(ChooseGeneralItem::CHANGE, [this](rt::Event&) {
        fillList();
        changeValue();
    }));

    _total = CheckPointFrame::ribbon(*this, M, TOTAL_Y, WIDTH - 2 * M, RIBBON_HEIGHT);

    const double rowWidth = WIDTH - 2 * M;
    // The factory and the rows hold the same record as the dialog. It must be changed in place, as
    // a new record would leave the rows on the old counts.
    auto shared = _shared;
    _list = std::make_shared<engine::JList>(rowWidth, LIST_HEIGHT, [this, rowWidth, shared] {
        return engine::JOpenListItem::create<ChooseMilitaryListItem>(rowWidth, shared,
                                                                     [this] { changeValue(); });
    });
    _list->setGap(4);
    _list->setX(M);
    _list->setY(LIST_Y);
    addChild(_list);

    auto separator = std::make_shared<Jline>(WIDTH - 2 * M);
    separator->setX(M);
    separator->setY(BUTTON_Y - 15);
    addChild(separator);

    _fill = std::make_shared<GreenButton>(languageText("chooseMilitary.chooseToTal"), BUTTON_WIDTH,
                                          BUTTON_HEIGHT);
    // Each button is centred on a quarter of the width and moved 10 inwards: this one spans 59 to
    // 259, the start button 337 to 537.
    _fill->setX(WIDTH / 4 - BUTTON_WIDTH / 2 + 10);
    _fill->setY(BUTTON_Y);
    addChild(_fill);
    _listeners.emplace_back(
        _fill->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { maxArmy(); }));

    _start = std::make_shared<RedButton>(languageText("chooseMilitary.startCheckPoint") + "\n ", BUTTON_WIDTH,
                                         BUTTON_HEIGHT);
    _start->setX(3 * WIDTH / 4 - BUTTON_WIDTH / 2 - 10);
    _start->setY(BUTTON_Y);
    _start->setEffect("s9_btn_choose");
    // Stays disabled until changeValue finds both troops and a general.
    _start->setEnabled(false);
    addChild(_start);
    _listeners.emplace_back(
        _start->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onStart(); }));
    auto costs =
        CheckPointFrame::costLabels(*_start, BUTTON_HEIGHT, {14, 44, 50, "0"}, {96, 122, 80, "00:00"});
    _energy = costs.energy;
    _time = costs.time;
}

void ChooseMilitaryAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data))
        _checkPointId = uint32_t(params->number("checkPointId"));
    _detail = CountryCheckPointLogic::getInstance().getCheckPointDetailCfgVo(_checkPointId);
    if (!_detail) {
        _fill->setVisible(false);
        return;
    }
    _energy->setText(std::to_string(_detail->costEnergy));
    // Emptied so that fillList's resize starts each row at 0 rather than at a count from an
    // earlier opening.
    _shared->values.clear();
    fillList();
    changeValue();
    // Comes last, on a list already filled for the stage; 0 means that no general is remembered.
    if (const uint32_t remembered = GeneralsListData::getInstance().checkPointGeneralId())
        takeGeneral(remembered);
}

// With no march pending, the cap is worked out for the checkpoint march type.
uint32_t ChooseMilitaryAlertRender::marchCap() const {
    const auto& pending = CountryData::getInstance().mMarch;
    const uint32_t type = pending ? pending->marchType : CountryCheckPointLogic::CHECKPOINT_MARCH;
    return CityLogic::getMaxWalkEachTotal(type, _general->generalsTypeId(), _general->lev());
}

void ChooseMilitaryAlertRender::fillList() {
    if (!_detail) return;
    _fill->setVisible(CountryCheckPointLogic::getInstance().judgeArmyBo(*_detail));
    const uint32_t cap = marchCap();
    _shared->typeMax = cap;
    _shared->ownerList = _detail->ownerArmyInfoArr();
    auto& values = _shared->values;
    // Counts already chosen survive a refill; only added rows start at 0. With a cap of 100 and
    // counts of 80 and 60, the first row is cut to 100 - 60 = 40 and the second keeps its 60.
    values.resize(_shared->ownerList.size(), 0);
    // A lowered cap cuts the counts back in row order.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = ChooseArmyRules::clampRow(values, i, cap, ChooseArmyRules::NO_OWN_LIMIT, values[i]);
    std::vector<std::any> rows;
    // The index must go in as an int, because the row reads it with an exact any_cast and clears
    // itself on another type.
    for (size_t i = 0; i < values.size(); ++i) rows.emplace_back(int(i));
    _list->setDatas(std::move(rows));
}

// Null when the list has no such item at the index.
std::shared_ptr<ChooseMilitaryListItem> ChooseMilitaryAlertRender::row(int index) const {
    return std::dynamic_pointer_cast<ChooseMilitaryListItem>(_list->getItemByIndex(index));
}

// Rows at 0 are left out, so counts of 0 and 30 give a single entry with the second row's army id.
std::vector<MapArmyVo> ChooseMilitaryAlertRender::troops() const {
    std::vector<MapArmyVo> list;
    for (size_t i = 0; i < _shared->values.size() && i < _shared->ownerList.size(); ++i)
        if (_shared->values[i] != 0) list.push_back({_shared->ownerList[i].armyId, _shared->values[i]});
    return list;
}

void ChooseMilitaryAlertRender::changeValue() {
    const uint64_t total = ChooseArmyRules::total(_shared->values);
    const uint32_t cap = marchCap();
    _total->setText(std::to_string(total) + "/" + std::to_string(cap) + "   (" + languageText("tipsMaxArmy") +
                    ")");
    const bool general = _general->generalsId().has_value();
    const bool enabled = total > 0 && general;
    _start->setEnabled(enabled);
    glow(enabled);
    const auto& pending = CountryData::getInstance().mMarch;
    // A query needs the pending march for its target. In the other cases the shown time is reset,
    // so no time stands beside a choice that can't start.
    if (enabled && pending) {
        CountryNetLogic::queryMatchTime(pending->marchType, 0, pending->pos, troops(), pending->param,
                                        pending->data2, _general->generalsId(), 0);
    } else {
        _time->setText("00:00");
    }
}

void ChooseMilitaryAlertRender::maxArmy() {
    if (!_detail) return;
    const uint32_t cap = marchCap();
    auto& values = _shared->values;
    // Runs from the last row to the first; the decrement inside the test lets the unsigned index
    // reach 0 and stop there.
    for (size_t i = values.size(); i-- > 0;) {
        const uint32_t armyId = _shared->ownerList[i].armyId;
        if (!ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyId) || CountryCheckPointLogic::armyLocked(armyId))
            continue;
        // Asks for the whole cap and lets the clamp take off what the other rows hold: with a cap
        // of 100 and 30 held elsewhere, this row gets 70, whatever it had before.
        values[i] = ChooseArmyRules::clampRow(values, i, cap, ChooseArmyRules::NO_OWN_LIMIT, cap);
        break;
    }
    fillList();
    changeValue();
    if (tutorialAt(FILL_STEP)) NoobManager::getInstance().finishStep("step_509");
}

void ChooseMilitaryAlertRender::takeGeneral(uint32_t typeId) {
    // The band tells its change, on which the list is filled again and recounted.
    _general->updateInfo(typeId);
}

void ChooseMilitaryAlertRender::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    // Replies to other march operations arrive here too and must not overwrite the time.
    if (!CountryNetLogic::answersPendingMatchTime(reply)) return;
    _time->setText(engine::TimerUtils::showTime(double(reply.nParam) * 1000));
}

void ChooseMilitaryAlertRender::onStart() {
    auto self = shared_from_this();  // closing every view below lets go of this dialog
    auto& rules = CountryCheckPointLogic::getInstance();
    if (!rules.judgeCanCheckPoint()) {
        CheckPointDialogs::tip("chooseMilitary.tips4", languageText("chooseMilitary.tipsDes4"));
        return;
    }
    if (!_detail) return;
    // Energy equal to the cost is enough; only a higher cost stops the start.
    if (_detail->costEnergy > CountryCheckPointLogic::currentEnergy()) {
        CheckPointDialogs::energyWarn("chooseMilitary.tipsDes3");
        return;
    }
    // Taken by value, so the march's fields stay readable here even if the store's entry is
    // replaced during the send.
    const auto pending = CountryData::getInstance().mMarch;
    if (!pending || !_general->generalsId()) return;
    CountryNetLogic::startMarch(pending->marchType, 0, pending->pos, troops(), pending->param, pending->data2,
                                pending->data3, _general->generalsId(), 0);
    // showRender picks this general again at the next opening.
    GeneralsListData::getInstance().setCheckPointGeneralId(_general->generalsTypeId());
    UiLogic::closeUI();
    // Only a start that went out ends the tutorial's world-map section.
    if (tutorialAt(START_STEP)) {
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(CountryBuildEvent::NOOB_END_PASS_MAP_BUILD);
        // Set only after the tutorialAt test above, which would fail once it is true.
        NoobData::outCmpl = true;
        NoobManager::getInstance().finishStep("step_510");
    }
}

// Acts only on a change, so the recount after each slider move doesn't start the running effect
// again.
void ChooseMilitaryAlertRender::glow(bool on) {
    if (on == _glowing) return;
    _glowing = on;
    if (on)
        _start->start();
    else
        _start->stop();
}

// Names the same three steps for which startStep points at a control; at any other step the empty
// id is returned.
std::string ChooseMilitaryAlertRender::noobId() const {
    switch (NoobData::index) {
        case 507:
            return "step_507";
        case FILL_STEP:
            return "step_509";
        case START_STEP:
            return "step_510";
        default:
            return "";
    }
}

// Refuses while the dialog is off the stage. The arrow needs the target's bounds in stage
// coordinates, so the target must be on the stage as well.
bool ChooseMilitaryAlertRender::startStep(const std::string& style) {
    if (!stage()) return false;
    rt::DisplayObject* target = nullptr;
    if (NoobData::index == 507 && _general) target = _general->icon().get();
    if (NoobData::index == FILL_STEP) target = _fill.get();
    if (NoobData::index == START_STEP) target = _start.get();
    if (target && target->stage()) NoobView::showArrowRect(target->getBounds(target->stage()), style);
    return true;
}

// A second call does nothing. The glow is stopped and the listeners dropped before the base class
// disposes of the dialog, while the button can still be used.
void ChooseMilitaryAlertRender::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    NoobManager::getInstance().remove(this);
    glow(false);
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
