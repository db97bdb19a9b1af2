/*
 * Shows one campaign stage with its boss, enemy troops, enemy bonuses and possible drops, and
 * starts an attack or a sweep on it. The constructor lays out empty parts; `showRender` then reads
 * the stage id and map object id and fills them from the tables and the player's progress. Both
 * buttons check their conditions against that state, put the march into `CountryData` through
 * `prepareMarch` and only then open the next dialog. The dialog is also registered with the
 * tutorial, which can point an arrow at the attack button, and has to leave it again when
 * disposed.
 */
#include "game/module/checkPoint/view/CheckpointAlertRender.h"

#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CheckPointDialogs.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/CheckPointFrame.h"
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointArmyAddListItem.h"
#include "game/module/checkPoint/view/MapCheckPointPropAddListItem.h"
#include "game/module/checkPoint/view/MapCheckPointSweepAlertRender.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// `ATTACK_STEP` belongs with the name "step_506" in `onAttack`; the two have to change together.
constexpr uint32_t TEXT = 0x49200C, HEAD = 0xFEE9BC, ATTACK_STEP = 506;
constexpr double M = 30, LIST_Y = 282, LIST_HEIGHT = 150, ROW_HEIGHT = 24, DROP_Y = 478;
constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60, RIBBON_HEIGHT = 32;

std::shared_ptr<engine::JTextField> text(double w, double h, const std::string& value, uint32_t colour,
                                         double x, double y) {
    auto field = std::make_shared<engine::JTextField>(w, h, value, colour);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    return field;
}

// The tables' texts may hold "0" in place of a text; that counts as absent, and the field keeps
// what it showed before.
bool present(const std::string& value) {
    return !value.empty() && value != "0";
}

// An exception from building or showing the dialog is logged and goes no further, so the button
// handler that called this runs on.
void showSafely(const engine::JAlert::RenderFactory& render, std::any data) {
    try {
        engine::JAlert::showRender(render, std::move(data));
    } catch (const std::exception& e) {
        rt::traceErrorf("campaign stage: dialog not shown: {}", e.what());
    }
}

}  // namespace

CheckpointAlertRender::CheckpointAlertRender() : AlertRender(RENDER_ID) {
    // The full size is set first, because `fitToStage` at the end replaces it with the scaled one.
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    build();
    // The manager is given a bare pointer, so the registration must not outlive this object.
    NoobManager::getInstance().add(this);
    CheckPointFrame::fitToStage(*this, WIDTH, HEIGHT);
}

CheckpointAlertRender::~CheckpointAlertRender() {
    // Repeats the removal in `dispose` for a dialog that is destroyed without having been
    // disposed.
    NoobManager::getInstance().remove(this);
}

void CheckpointAlertRender::build() {
    auto frame = CheckPointFrame::build(*this, WIDTH, HEIGHT, languageText("checkPoint.checkPointInfo"),
                                        [this] { close(); });
    _title = frame.title;
    // The listeners capture `this` and are kept together here, so that `dispose` can drop them all
    // at once.
    _listeners.push_back(std::move(frame.closeListener));

    _portrait = engine::JUnit::create<HeroUnit>();
    _portrait->setX(M + 10);
    _portrait->setY(90);
    _portrait->setTouchable(false);
    addChild(_portrait);
    _bossName =
        text(140, 30, languageText("checkPoint.chooseGeneral"), TEXT, M, 90 + _portrait->height() + 4);
    addChild(_bossName);
    _des = text(WIDTH - 200 - M, 150, "", TEXT, 190, 90);
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setWordWrap(true);
    addChild(_des);

    const double half = (WIDTH - 2 * M) / 2;
    CheckPointFrame::ribbon(*this, M, LIST_Y - 36, WIDTH - 2 * M, RIBBON_HEIGHT);
    addChild(text(half, 32, languageText("checkPoint.enemyArmy"), HEAD, M, LIST_Y - 36));
    addChild(text(half, 32, languageText("checkPoint.enemyProp"), HEAD, M + half, LIST_Y - 36));
    // The factory captures `half` by value, because the list may still create rows after `build`
    // has returned.
    _armyList = std::make_shared<engine::JList>(half - 10, LIST_HEIGHT, [half] {
        return engine::JOpenListItem::create<MapCheckPointArmyAddListItem>(half - 10, ROW_HEIGHT, TEXT, TEXT,
                                                                           16);
    });
    _armyList->setX(M + 5);
    _armyList->setY(LIST_Y);
    addChild(_armyList);
    auto divider = std::make_shared<rt::Quad>(2, LIST_HEIGHT, TEXT);
    divider->setX(WIDTH / 2 - 1);
    divider->setY(LIST_Y);
    addChild(divider);
    _propList = std::make_shared<engine::JList>(half - 10, LIST_HEIGHT, [half] {
        return engine::JOpenListItem::create<MapCheckPointPropAddListItem>(half - 10, ROW_HEIGHT, TEXT,
                                                                           0x1E7A1E, 16);
    });
    _propList->setX(M + half + 5);
    _propList->setY(LIST_Y);
    addChild(_propList);

    CheckPointFrame::ribbon(*this, M, DROP_Y - 40, WIDTH - 2 * M, RIBBON_HEIGHT,
                            languageText("checkPoint.drop"));
    // The width is divided evenly among the drop cells, and each item is centred in its share.
    // With a share of 120 and an item 80 wide, the item starts 20 in.
    const double cellGap = (WIDTH - 2 * M) / DROPS;
    for (size_t i = 0; i < DROPS; ++i) {
        auto cell = engine::JUnit::create<ItemUnit>();
        const double x = M + cellGap * double(i) + (cellGap - cell->width()) / 2;
        cell->setX(x);
        cell->setY(DROP_Y);
        cell->setTouchable(false);
        addChild(cell);
        _drops.push_back(cell);
        auto name = text(cellGap, 28, "", TEXT, M + cellGap * double(i), DROP_Y + cell->height() + 2);
        addChild(name);
        // `_drops` and `_dropNames` grow together, so the same index means the same cell in both.
        _dropNames.push_back(name);
    }
    auto separator = std::make_shared<Jline>(WIDTH - 2 * M);
    separator->setX(M);
    separator->setY(630);
    addChild(separator);
    _fights = text(WIDTH - 2 * M, 30, "", TEXT, M, 640);
    _fights->setVisible(false);
    addChild(_fights);

    const double buttonY = HEIGHT - BUTTON_HEIGHT - 62;
    _attack = std::make_shared<RedButton>(languageText("checkPoint.attack"), BUTTON_WIDTH, BUTTON_HEIGHT);
    // The attack button's centre lies 20 to the right of the first quarter and the sweep button's
    // 20 to the left of the third, so the pair stays symmetric about the middle.
    _attack->setX(WIDTH / 4 - BUTTON_WIDTH / 2 + 20);
    _attack->setY(buttonY);
    addChild(_attack);
    _listeners.emplace_back(
        _attack->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onAttack(); }));
    _sweep = std::make_shared<GreenButton>(languageText("sweep.sweepName"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _sweep->setX(3 * WIDTH / 4 - BUTTON_WIDTH / 2 - 20);
    _sweep->setY(buttonY);
    // Stays disabled until `showRender` knows that the stage has been passed.
    _sweep->setEnabled(false);
    addChild(_sweep);
    _listeners.emplace_back(
        _sweep->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSweep(); }));
}

// Fills the dialog step by step and stops at the first thing missing: the map object, the detail
// row or the stage row. What was filled before that stays, and `onAttack` and `onSweep` check for
// the missing rows themselves.
void CheckpointAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data)) {
        _checkPointId = uint32_t(params->number("checkPointId"));
        _mapBuildId = params->text("mapBuildId");
    }
    if (!MapInfoData::getInstance().getVoById64(_mapBuildId)) return;
    _isBoss = CountryCheckPointLogic::isBoss(_checkPointId);
    _fights->setVisible(_isBoss);
    const bool passed = CheckPointData::getInstance().judgeCheckPointBo(_checkPointId);
    // A first answer from the passed state alone; for a boss stage it is narrowed further down,
    // once the fight limit is known.
    _sweep->setEnabled(passed);
    auto& rules = CountryCheckPointLogic::getInstance();
    _detail = rules.getCheckPointDetailCfgVo(_checkPointId);
    if (!_detail) return;
    if (present(_detail->name)) _title->setText(TypeTexts::dbName(_detail->name));
    _portrait->setUrl(_detail->catalog + "/" + std::to_string(_detail->icon) + ".img");
    if (present(_detail->bossName)) _bossName->setText(TypeTexts::dbName(_detail->bossName));
    if (present(_detail->des))
        _des->setText(languageText("checkPoint.checkPointInfo") + " \n" + TypeTexts::dbName(_detail->des));
    _info = rules.getCheckPointInfoCfgVo(_checkPointId);
    if (!_info) return;
    auto record = CheckPointData::getInstance().getOne(_checkPointId);
    // A stage without a stored record has not been fought yet and counts 0.
    _fightCount = record ? record->nFightCount : 0;
    if (_isBoss) {
        _fights->setText(languageText("sweep.canWar") + std::to_string(_fightCount) + "/" +
                         std::to_string(_info->maxAttact));
        // With a limit of 5, a count of 4 leaves the button enabled and shows "4/5"; at 5 it is
        // disabled even though the stage is passed.
        _sweep->setEnabled(passed && _fightCount < _info->maxAttact);
    }
    std::vector<std::any> army, props;
    for (const auto& entry : _detail->armyInfoArr()) army.emplace_back(entry);
    for (const auto& entry : _detail->armyPropArr()) props.emplace_back(entry);
    _armyList->setDatas(std::move(army));
    _propList->setDatas(std::move(props));
    auto tables = MyStaticData::current();
    const auto drops = _detail->awardInfoArr();
    // Stops at the cells or at the awards, whichever are fewer. An award whose item has no row
    // leaves its own cell empty, and the later ones do not move up.
    for (size_t i = 0; i < DROPS && i < drops.size() && tables; ++i) {
        auto item = tables->item.get(drops[i].awardId);
        if (!item) continue;
        _drops[i]->setUrl(item->catalog + "/" + std::to_string(item->icon) + ".img");
        if (present(item->name)) _dropNames[i]->setText(TypeTexts::dbName(item->name));
    }
}

// Looks the map object up again, since it may have gone while the dialog was open. In that case
// the answer is false and the march already in `CountryData` is left alone; otherwise it is
// replaced by one to the object's position, with the stage id as its parameter.
bool CheckpointAlertRender::prepareMarch() const {
    auto object = MapInfoData::getInstance().getVoById64(_mapBuildId);
    if (!object) return false;
    auto march = std::make_shared<MarchWithVo>();
    march->marchType = CountryCheckPointLogic::CHECKPOINT_MARCH;
    march->pos = {double(object->sPosX), double(object->sPosY)};
    march->param = _checkPointId;
    CountryData::getInstance().mMarch = march;
    return true;
}

// Without a stage row nothing happens, and a boss stage whose fights are used up gives a notice
// and leaves the dialog open. Otherwise the march is set, the choice of troops is opened and this
// dialog closes.
void CheckpointAlertRender::onAttack() {
    if (!_info) return;
    if (_isBoss && _fightCount >= _info->maxAttact) {
        CheckPointDialogs::tip("sweep.tips", languageText("sweep.tipDes"));
        return;
    }
    NoobView::hideAll();
    if (!prepareMarch()) return;
    const uint32_t stage = _checkPointId;
    showSafely([] { return std::make_shared<ChooseMilitaryAlertRender>(); },
               engine::RenderParams{{"checkPointId", stage}});
    // The step is finished only if the tutorial is at exactly this point and not yet complete; an
    // attack at another time leaves it alone.
    if (NoobData::index == ATTACK_STEP && !NoobData::outCmpl)
        NoobManager::getInstance().finishStep("step_506");
    close();
}

void CheckpointAlertRender::onSweep() {
    // The stage row is needed only for the boss's fight limit, so an ordinary stage can be swept
    // without it.
    if (!_detail || (_isBoss && !_info)) return;
    // A sweep runs at least its least number of fights.
    constexpr uint32_t least = MapCheckPointSweepAlertRender::LEAST_RUNS;
    // Compares the cost of the least sweep with the energy held: if the least were 2 runs at 12
    // each, 23 energy would bring the warning and 24 would go on. The product is taken in 64 bits
    // so that it cannot wrap, and a stage that costs nothing passes at any energy.
    if (least * uint64_t(_detail->costEnergy) > CountryCheckPointLogic::currentEnergy()) {
        CheckPointDialogs::energyWarn("sweep.enegyWarn");
        return;
    }
    // Stricter than the enabled state of the button, which needs just one fight left: here the
    // whole least sweep has to fit. With a limit of 5, 4 fights made and a least of 2, the sum of
    // 6 brings the hint.
    if (_isBoss && (_info->maxAttact < _fightCount + least)) {
        HintView::hint(languageText("sweep.hintCheckPoint"));
        return;
    }
    if (!prepareMarch()) return;
    // Unlike an attack, a sweep leaves this dialog open beneath the new one.
    showSafely([] { return std::make_shared<MapCheckPointSweepAlertRender>(); },
               engine::RenderParams{{"checkPointId", _checkPointId}});
}

// The arrow goes to the attack button whatever the style. False means that the dialog or the
// button is not on the stage, so there was no place to point at.
bool CheckpointAlertRender::startStep(const std::string& style) {
    if (!stage() || !_attack || !_attack->stage()) return false;
    // The bounds are taken in the stage's coordinates, so the scale from `fitToStage` is already
    // in them.
    NoobView::showArrowRect(_attack->getBounds(_attack->stage()), style);
    return true;
}

void CheckpointAlertRender::dispose() {
    // A repeated call returns here, so the steps below run once.
    if (isDisposed()) return;
    NoobManager::getInstance().remove(this);
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
