/*
 * Builds and runs the pop-up where the player picks how many units to train or treat. showRender
 * reads the parameters and settles costs, stock and the time fraction before build lays out the
 * controls, because build ends by choosing a first count from those values. From then on the
 * slider, the minus and plus buttons and the number box go through setCount, which cuts the
 * request to what the stock pays for, stores it in _count and calls redraw to refresh the texts
 * and buttons. A locked unit takes a shorter path: build stops after the lock panel, so slider,
 * upBtn, dispBtn and the number box stay null, and the shared methods test for that.
 */
#include "game/module/barback/view/BarbackSummonPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ChooseArmyRules.h"
#include "game/common/HospitalLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/barback/logic/BarbackLogic.h"
#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/module/barback/view/BarbackItem.h"
#include "game/module/barback/view/BarbackSummonAttPage.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/utils/NumbUtils.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double MARGIN = 30;
constexpr double HEADER_Y = 25;
// The left column: the type's picture over the info button; the texts and the stocks to its right.
constexpr double COLUMN_WIDTH = 120;
constexpr double INFO_GAP = 4;
// The stock texts take 155 to 181 and the cost texts 181 to 207, which leaves a gap before the
// slider at 225.
constexpr double STOCK_Y = 155;
constexpr double SLIDER_Y = 225;
constexpr double TIME_Y = 280;
constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_HEIGHT = 60;
constexpr double BUTTON_BOTTOM = 25;
constexpr double NUMBER_WIDTH = 90;
constexpr double INFO_WIDTH = 110;
// The close button's corner, right of the name.
constexpr double CLOSE_ROOM = 45;
constexpr double INFO_HEIGHT = 40;
constexpr double COUNTER_Y = 60;
constexpr double COUNTER_HEIGHT = 20;
constexpr double COUNTER_FONT = 15;
constexpr uint32_t STRONG_COLOUR = 0x21682E;
constexpr uint32_t WEAK_COLOUR = 0x7C0501;
// The whole of a ratio in ten-thousandths, used for the speed bonus and also for the cost cut: a
// cut of 1500 leaves 8500 of 10000 to pay.
constexpr uint64_t SPEED_BASE = 10000;
// The attribute pop-up's margins on the stage.
constexpr double INFO_SIDE = 100;
// Both margins together, taken once from the stage height; INFO_SIDE is likewise taken once from
// the width.
constexpr double INFO_TOP_AND_BOTTOM = 240;
constexpr double LOCK_HEIGHT = 100;
// Texts on the light pop-up background.
constexpr uint32_t DARK = 0x49200C;
constexpr uint32_t NEED_COLOUR = 0x9E1B0E;
// Indexed by the same r as cost, _stock and the two text lists, so the order stone, wood, ore,
// food, coin must match the one in which showRender fills cost.
const char* const STOCK_ICONS[] = {"img_stone_s", "img_wood_s", "img_ore_s", "img_food_s", "img_coin_s"};

// The field ignores touches, so a text lying over a control does not take its taps.
std::shared_ptr<engine::JTextField> text(double width, double height, uint32_t colour, double size,
                                         rt::HAlign align = rt::HAlign::Center) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", colour);
    field->setFontSize(size);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

// Clamped before the cast to 32 bits: a negative amount shows as 0 and one above 4294967295 shows
// as that limit, where a bare cast would wrap round to an unrelated number.
std::string amountText(int64_t value) {
    return NumbUtils::numbToString(uint32_t(std::clamp<int64_t>(value, 0, UINT32_MAX)));
}

}  // namespace

BarbackSummonPage::BarbackSummonPage() {
    _suspendId = "BarbackSummonPage";
}

// showRender reads this attribute in the treatment form; the training form takes its bonus from
// getAdd.
uint32_t BarbackSummonPage::speedAttribute() const {
    return ArmyInfoData::isWallUnit(_armyId) ? TRAP_SPEED_ATTRIBUTE : TROOP_SPEED_ATTRIBUTE;
}

// Multiplies before dividing, so the fraction of a second is dropped once for the batch and not
// once per unit. With a base of 7 seconds and a bonus of 2500, the fraction is 70000 / 12500, or
// 5.6 seconds: 10 units take 56 seconds, where rounding each unit down first would give 50.
uint64_t BarbackSummonPage::timeOf(uint32_t units) const {
    return uint64_t(units) * _timeNumerator / _timeDenominator;
}

uint64_t BarbackSummonPage::need(size_t r, uint32_t units) const {
    if (r >= RESOURCES) return 0;
    // A cut of 10000 or more makes the share 0 and the units free; without the cap the unsigned
    // subtraction would wrap to a huge share.
    const uint64_t share = SPEED_BASE - std::min<uint64_t>(_costDown, SPEED_BASE);
    const uint64_t whole = uint64_t(units) * cost[r] * share;
    // Adding 9999 before the division rounds up. For 3 units at 5 each with a cut of 1500, 15 x
    // 8500 is 127500, or 12.75, and the result is 13.
    return (whole + SPEED_BASE - 1) / SPEED_BASE;
}

uint32_t BarbackSummonPage::researchCategory(uint32_t functionType) {
    return functionType == 2 ? TechTreeType::TECH_TYPE_TACTICS : TechTreeType::TECH_TYPE_BATTLE;
}

// Called from showRender and not from the constructor, so a subclass's override takes effect. With
// no player loaded the bonus is 0 and training runs at its base time.
uint64_t BarbackSummonPage::getAdd() const {
    const auto& player = CityData::player;
    return player ? player->trainArmyAdd : 0;
}

void BarbackSummonPage::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Without parameters nothing is built and the child pointers stay null.
    if (!params) return;
    _armyId = uint32_t(params->number("armyId"));
    // A negative double has no defined conversion to an unsigned integer, so it is raised to 0
    // first.
    _maxNum = uint32_t(std::max(0.0, params->number("maxNum")));
    _isTreat = params->flag("isTreat", true);
    _row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(_armyId);
    if (_isTreat) {
        // _costDown keeps its 0 in this form, so need charges these costs in full.
        cost = HospitalLogic::maxResource(_armyId);
        const HospitalLogic& logic = HospitalLogic::getInstance();
        for (size_t r = 0; r < RESOURCES; ++r) _stock[r] = logic.remain(r);
    } else {
        // Training: the unit's own costs, cut by the player's attribute of its kind, against the whole stock.
        if (_row) {
            cost = {_row->spendstone, _row->spendwood, _row->spendmine, _row->spendfood, _row->spendmoney};
            _costDown = BarbackLogic::getInstance().getCostDownByLevel(_row->level, _row->original_type);
        }
        _stock = HospitalLogic::stock();
    }
    const auto& player = CityData::player;
    // The bonus is in ten-thousandths in both forms and is added to 10000 below, so the
    // denominator is never 0 before a bonus is set and a bonus of 10000 halves the time.
    const uint64_t speed = _isTreat ? (player ? player->userAtts[speedAttribute()] : 0) : getAdd();
    // With no configuration row the numerator is 0, so any count takes 0 seconds.
    _timeNumerator = uint64_t(_row ? (_isTreat ? _row->treat_speed : _row->training_speed) : 0) * SPEED_BASE;
    _timeDenominator = SPEED_BASE + speed;
    build();
}

void BarbackSummonPage::build() {
    const double width = renderWidth();
    _picture = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
    _picture->setTouchable(false);
    addChild(_picture);
    infoBtn = std::make_shared<GreenButton>(TypeTexts::word("barBackSkin.info"), INFO_WIDTH, INFO_HEIGHT);
    infoBtn->setX(MARGIN + (COLUMN_WIDTH - INFO_WIDTH) / 2);
    // The button's place is fixed here from the height of the placeholder image; placePicture
    // later moves the picture to suit the button, not the button to suit the picture.
    infoBtn->setY(HEADER_Y + _picture->height() + INFO_GAP);
    addChild(infoBtn);
    placePicture();
    // A loaded picture has its own size: it stands centred over the info button again.
    _picture->setCompleteFun([this] { placePicture(); });
    // The name stops short of the close button: on a page 600 wide it starts at 160 and gets 600 -
    // 30 - 160 - 45 = 365.
    _nameText = text(width - MARGIN - textX() - CLOSE_ROOM, 36, DARK, 26, rt::HAlign::Left);
    _nameText->setX(textX());
    _nameText->setY(HEADER_Y);
    addChild(_nameText);
    if (_row) {
        // Set after the completion handler above, so a picture that is ready at once is centred
        // too.
        _picture->setUrl(ArmyTypeCfgLogic::getArmyUrl(*_row));
        _nameText->setText(TypeTexts::dbName(_row->name));
    }
    _listeners.emplace_back(
        infoBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { openInfo(); }));
    buildCounters();
    closeBtn = std::make_shared<CloseButton>();
    closeBtn->setX(width - closeBtn->width() - 10);
    closeBtn->setY(10);
    addChild(closeBtn);
    _listeners.emplace_back(
        closeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); }));
    _upkeepText = text((width - 2 * MARGIN) / 2, 30, DARK, 20, rt::HAlign::Right);
    _upkeepText->setX(width / 2);
    _upkeepText->setY(TIME_Y);
    addChild(_upkeepText);
    // Training waits only for a research not started at all; treatment for one not idle.
    _locked = _row &&
              (_isTreat ? !BarbackItem::techOpen(*_row)
                        : _row->pretechtype != 0 && !TechInfoData::getInstance().getItem(_row->pretechtype));
    // The locked page leaves before the stock cells, slider and train buttons are made and before
    // the tutorial registration.
    if (_locked) {
        buildLock();
        // The upkeep line shows one unit's.
        _count = 1;
        // _count is set directly because setCount would lower the 1 to 0 when maxNum is 0 or the
        // stock cannot pay for a unit.
        redraw();
        return;
    }

    // On a page 600 wide the five cells share 600 - 30 - 160 = 410, which is 82 each.
    const double cell = (width - MARGIN - textX()) / RESOURCES;
    for (size_t r = 0; r < RESOURCES; ++r) {
        const double cellX = textX() + cell * r;
        auto icon = engine::SkinAssets::image(STOCK_ICONS[r]);
        icon->setX(cellX + (cell - icon->width()) / 2);
        // Icons of different heights stand on one line, with their lower edges at the top of the
        // stock texts.
        icon->setY(STOCK_Y - icon->height());
        addChild(icon);
        auto stockText = text(cell, 26, DARK, 18);
        stockText->setX(cellX);
        stockText->setY(STOCK_Y);
        stockText->setText(amountText(_stock[r]));
        addChild(stockText);
        auto costText = text(cell, 26, NEED_COLOUR, 18);
        costText->setX(cellX);
        costText->setY(STOCK_Y + 26);
        addChild(costText);
        _stockTexts.push_back(stockText);
        _costTexts.push_back(costText);
    }

    slider = engine::ViewBaseSkin::create<TwoButtonSlider>(width - 2 * MARGIN - NUMBER_WIDTH - 10, [this] {
        // slider is still null until create returns, so a change reported during its construction
        // is ignored. The value is rounded to a whole unit, 2.6 becoming 3.
        if (slider) setCount(uint32_t(std::max(0.0, std::round(slider->value()))));
    });
    // The maximum has to be in place before build's closing setCount moves the slider to the
    // starting count.
    slider->slider->setMaximum(_maxNum);
    slider->setX(MARGIN);
    slider->setY(SLIDER_Y);
    addChild(slider);
    _listeners.emplace_back(slider->btn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // The count is unsigned: one less than 0 would wrap to the largest value, and setCount
        // would then jump to the top of the range.
        if (_count > 0) setCount(_count - 1);
    }));
    _listeners.emplace_back(slider->btn2->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // Passing this test does not ensure a step up: setCount puts the count back if the stock
        // cannot pay for one more.
        if (_count < _maxNum) setCount(_count + 1);
    }));
    // Typing a count moves the slider there (within its range); the box then shows the count kept.
    _numberInput = std::make_shared<JInputText>(NUMBER_WIDTH, 40, "", "s9_shuzhixianshi");
    _numberInput->setX(width - MARGIN - NUMBER_WIDTH);
    _numberInput->setY(SLIDER_Y);
    _numberInput->setChangeFunc([this] {
        // redraw writes the box as well; _writingInput keeps that write from being taken for
        // typing and calling setCount again.
        if (_writingInput || !_numberInput) return;
        setCount(ChooseArmyRules::typedCount(_numberInput->text(), _maxNum));
    });
    addChild(_numberInput);

    _timeText = text((width - 2 * MARGIN) / 2, 30, DARK, 20, rt::HAlign::Left);
    _timeText->setX(MARGIN);
    _timeText->setY(TIME_Y);
    addChild(_timeText);

    const double buttonY = renderHeight() - BUTTON_BOTTOM - BUTTON_HEIGHT;
    upBtn = std::make_shared<GreenButton>(TypeTexts::word(_isTreat ? "treat" : "barBackSkin.train"),
                                          BUTTON_WIDTH, BUTTON_HEIGHT);
    upBtn->setName("trainButton");  // for the desktop's control input
    // The training form's two buttons stand 20 either side of the middle: at width 600, dispBtn
    // covers 80 to 280 and upBtn 320 to 520.
    upBtn->setX(_isTreat ? (width - BUTTON_WIDTH) / 2 : width / 2 + 20);
    upBtn->setY(buttonY);
    addChild(upBtn);
    _listeners.emplace_back(
        upBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onTrainHandler(); }));
    // The line break in the training label keeps the lower half of the button free for the price,
    // which is placed at half its height.
    dispBtn = std::make_shared<PurpleButton>(_isTreat ? " " : TypeTexts::word("barBackSkin.trainIm") + "\n ",
                                             BUTTON_WIDTH, BUTTON_HEIGHT);
    if (_isTreat) {
        // The treatment form has no buy-now button.
        dispBtn->setVisible(false);
    } else {
        dispBtn->setX(width / 2 - 20 - BUTTON_WIDTH);
        dispBtn->setY(buttonY);
        addChild(dispBtn);
        _goldText = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
        // Taps on the price must reach the button beneath it.
        _goldText->setTouchable(false);
        _goldText->setX((BUTTON_WIDTH - _goldText->width()) / 2);
        _goldText->setY(BUTTON_HEIGHT / 2);
        dispBtn->content()->addChild(_goldText);
        _listeners.emplace_back(dispBtn->addEventListener(
            rt::PackButton::TRIGGERED, [this](rt::Event&) { onTrainImmediatelyHandler(); }));
    }
    // Comes after the controls are made, because it fills them all through redraw. The page opens
    // on the largest count the stock pays for, up to maxNum.
    setCount(_maxNum);
    // The tutorial's training step (traps and treatment have none).
    if (!_isTreat && !ArmyInfoData::isWallUnit(_armyId)) {
        // The manager is given a bare pointer to this page; _noobAdded records it so that dispose
        // takes it back. upBtn already exists here, which startStep relies on.
        NoobManager::getInstance().add(this);
        _noobAdded = true;
    }
}

double BarbackSummonPage::textX() {
    return MARGIN + COLUMN_WIDTH + 10;
}

// Measures from the button upwards, so the picture's lower edge stays 4 above it at any size. A
// picture 90 wide over the button at 35 is placed at 35 + (110 - 90) / 2 = 45.
void BarbackSummonPage::placePicture() {
    if (!_picture || !infoBtn) return;
    _picture->setX(infoBtn->x() + (INFO_WIDTH - _picture->width()) / 2);
    _picture->setY(infoBtn->y() - INFO_GAP - _picture->height());
}

void BarbackSummonPage::openInfo() {
    // The bonus list reads the worn equipment.
    if (!EquipInfoData::getInstance().isGetListBo) ForgeNetLogic::equipList();
    engine::RenderParams params{
        {"width", std::max(1.0, engine::StageConstants::stageWidth - INFO_SIDE)},
        {"height", std::max(1.0, engine::StageConstants::stageHeight - INFO_TOP_AND_BOTTOM)},
        {"backTouchable", true},
        {"clickClose", false},
        {"armyId", double(_armyId)},
        {"maxNum", double(_maxNum)},
        {"isTreat", _isTreat}};
    Suspend::showRender<BarbackSummonAttPage>(params);
}

bool BarbackSummonPage::startStep(const std::string& style) {
    // False when there is no button to point at: the unit is locked, the page is not on the stage,
    // or the count is 0 and redraw has disabled the button.
    if (!upBtn || !upBtn->stage() || !upBtn->enabled()) return false;
    NoobView::showArrowRect(upBtn->getBounds(upBtn->stage()), style);
    return true;
}

void BarbackSummonPage::onTrainHandler() {
    // The base class sends nothing in treatment; a subclass that treats units has to override
    // this.
    if (_isTreat || _locked || _count == 0) return;
    // The request takes a signed count, so a value above 2147483647 is capped where a plain cast
    // could turn it negative.
    BarbackNetLogic::trainingArmy(_armyId, int32_t(std::min<uint32_t>(_count, INT32_MAX)));
    // Runs before close, while the page is still registered with the manager; dispose removes it.
    NoobManager::getInstance().finishStep("step_104");
    close();
}

void BarbackSummonPage::onTrainImmediatelyHandler() {
    if (_isTreat || _locked || _count == 0) return;
    // Without a shop price the gold cannot be checked: the training is refused, not sent for free.
    if (TimeToMoney::cannotPay(_gold)) return;
    BarbackNetLogic::trainingArmyImmediately(_armyId, int32_t(std::min<uint32_t>(_count, INT32_MAX)));
    close();
}

void BarbackSummonPage::onGo() {
    // A missing row passes 0, which leads to the battle tree.
    const uint32_t category = researchCategory(_row ? _row->function_type : 0);
    AcdemyListItem::openTree(category, AcademyLogic::isTechTypeClosed(category));
    close();
}

void BarbackSummonPage::buildCounters() {
    // Under the name: what the unit counters (green), what counters it (dark red), then its category.
    const double x = textX();
    const double width = std::max(1.0, renderWidth() - MARGIN - x);
    const BarbackLogic& logic = BarbackLogic::getInstance();
    const auto restrain = logic.getRestrainCfgVoByType(_armyId);
    // Tactical troops differ here just in the wording that introduces what they counter.
    const bool tactical = _row && _row->function_type == 2;
    _strongText = text(width, COUNTER_HEIGHT, STRONG_COLOUR, COUNTER_FONT, rt::HAlign::Left);
    _strongText->setText(logic.getSTypeDes(
        TypeTexts::word(tactical ? "barBackSkin.restrainStrongType" : "barBackSkin.restrainType"),
        restrain.get(), "、", "restraintype"));
    _weakText = text(width, COUNTER_HEIGHT, WEAK_COLOUR, COUNTER_FONT, rt::HAlign::Left);
    _weakText->setText(logic.getSTypeDes(TypeTexts::word("barBackSkin.berestrainType"), restrain.get(), "、",
                                         "berestraintype"));
    // The three lines start at 60, 80 and 100 and end at 120, above the stock texts at 155.
    _typeText = text(width, COUNTER_HEIGHT, DARK, COUNTER_FONT, rt::HAlign::Left);
    _typeText->setText(_row ? ArmyType::getOrogonalTypeWord(_row->original_type) : std::string());
    _strongText->setX(x);
    _strongText->setY(COUNTER_Y);
    _weakText->setX(x);
    _weakText->setY(COUNTER_Y + COUNTER_HEIGHT);
    _typeText->setX(x);
    _typeText->setY(COUNTER_Y + 2 * COUNTER_HEIGHT);
    for (const auto& field : {_strongText, _weakText, _typeText}) addChild(field);
}

// Needs infoBtn already placed, since the frame hangs from its lower edge.
void BarbackSummonPage::buildLock() {
    // A dark frame under the info button with the lock and the research's call in white; the unit's name
    // under it, brown on the pop-up's light ground.
    const double frameWidth = renderWidth() - 2 * MARGIN;
    auto frame = std::make_shared<rt::Quad>(frameWidth, LOCK_HEIGHT, 0x000000);
    // The lock and the words are added to the page and not to the frame, so this transparency does
    // not fade them.
    frame->setAlpha(0.55);
    frame->setX(MARGIN);
    frame->setY(infoBtn->y() + INFO_HEIGHT + 8);
    frame->setTouchable(false);
    addChild(frame);
    auto lockImage = engine::SkinAssets::image("img_lock");
    lockImage->setX(MARGIN + 20);
    lockImage->setY(frame->y() + (LOCK_HEIGHT - lockImage->height()) / 2);
    lockImage->setTouchable(false);
    addChild(lockImage);
    const double wordsX = lockImage->x() + lockImage->width() + 20;
    auto call = text(std::max(1.0, MARGIN + frameWidth - wordsX - 10), LOCK_HEIGHT - 20, 0xFFFFFF, 22,
                     rt::HAlign::Left);
    call->setText(TypeTexts::word("tech.goTech"));
    call->setX(wordsX);
    call->setY(frame->y() + 10);
    addChild(call);
    _lockNameText = text(frameWidth, 30, DARK, 22);
    _lockNameText->setText(_row ? TypeTexts::dbName(_row->name) : std::string());
    _lockNameText->setX(MARGIN);
    _lockNameText->setY(frame->y() + LOCK_HEIGHT + 5);
    addChild(_lockNameText);
    // The treatment form shows the lock without a way to the research, and goBtn stays null.
    if (_isTreat) return;
    goBtn = std::make_shared<GreenButton>(TypeTexts::word("tech.goTechDev"), BUTTON_WIDTH, BUTTON_HEIGHT);
    goBtn->setX((renderWidth() - BUTTON_WIDTH) / 2);
    goBtn->setY(renderHeight() - BUTTON_BOTTOM - BUTTON_HEIGHT);
    // Read once, when the page is built; an academy finished while it is open does not enable the
    // button.
    goBtn->setEnabled(CityLogic::isHaveBuild(BuildType::STUDY_SCHOOL));
    addChild(goBtn);
    _listeners.emplace_back(
        goBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGo(); }));
}

// Settles on the largest affordable count not above value. Calls that arrive while the slider is
// being moved below are dropped, as its change handler leads back here.
void BarbackSummonPage::setCount(uint32_t value) {
    if (_settling) return;
    uint32_t settled = std::min(value, _maxNum);
    // At the first resource that falls short, the count drops to what it pays for; then again.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t r = 0; r < RESOURCES; ++r) {
            const uint64_t stock = uint64_t(std::max<int64_t>(0, _stock[r]));
            // Getting past this test means cost and share are both above 0, since otherwise the
            // need would be 0; the division below therefore has no zero divisor.
            if (need(r, settled) <= stock) continue;
            // The most whole units the stock pays for: floor(stock / (cost x (10000 - cut) / 10000)).
            const uint64_t share = SPEED_BASE - std::min<uint64_t>(_costDown, SPEED_BASE);
            // The result is always below the old count, so the loop ends. With a stock of 100, a
            // cost of 30 and a cut of 1000, 1000000 / 270000 gives 3: three units need 81, while
            // four would need 108.
            settled = uint32_t(std::min<uint64_t>(stock * SPEED_BASE / (uint64_t(cost[r]) * share), settled));
            changed = true;
            break;
        }
    }
    _count = settled;
    _settling = true;
    // Puts the handle back on the settled count when the player dragged or typed past what the
    // stock allows.
    if (slider) slider->setValue(_count);
    _settling = false;
    redraw();
}

// Also serves the locked page, which has the upkeep text but no number box, time text or cost
// cells, hence the null tests and the loop over _costTexts's own size.
void BarbackSummonPage::redraw() {
    if (_numberInput) {
        _writingInput = true;
        _numberInput->setText(std::to_string(_count));
        _writingInput = false;
    }
    // showTime is given milliseconds, while timeOf counts whole seconds.
    if (_timeText) _timeText->setText(engine::TimerUtils::showTime(double(timeOf(_count)) * 1000));
    if (_upkeepText) {
        // Widened to 64 bits before multiplying, so a large count does not overflow.
        const uint64_t upkeep = uint64_t(_count) * (_row ? _row->military : 0);
        _upkeepText->setText(TypeTexts::word("barBackSkin.cost") + "-" + std::to_string(upkeep));
    }
    for (size_t r = 0; r < _costTexts.size(); ++r) _costTexts[r]->setText(amountText(need(r, _count)));
    // Treatment has no gold price, and leaving here keeps its button enabled at a count of 0.
    if (_isTreat) return;
    // Capped before the narrowing, because a longer time would wrap to a short one and a low
    // price.
    _gold = TimeToMoney::calculateTimeToCost(uint32_t(std::min<uint64_t>(timeOf(_count), UINT32_MAX)));
    if (_goldText) _goldText->setPrice(_gold);
    if (upBtn) upBtn->setEnabled(_count != 0);
    if (dispBtn) dispBtn->setEnabled(_count != 0);
}

void BarbackSummonPage::close() {
    dispatchClose();
}

void BarbackSummonPage::dispose() {
    // A second call does nothing.
    if (isDisposed()) return;
    // Done while the page is still whole, so that the manager does not keep a pointer to a
    // disposed page.
    if (_noobAdded) NoobManager::getInstance().remove(this);
    _noobAdded = false;
    // The handlers capture this, so they are detached before the buttons are released.
    _listeners.clear();
    if (slider) slider->dispose();
    // In the treatment form dispBtn was never added to the page, so it has no parent to dispose of
    // it and is disposed by hand.
    if (dispBtn) dispBtn->dispose();
    slider.reset();
    upBtn.reset();
    dispBtn.reset();
    infoBtn.reset();
    closeBtn.reset();
    goBtn.reset();
    _strongText.reset();
    _weakText.reset();
    _typeText.reset();
    _goldText.reset();
    _numberInput.reset();
    _picture.reset();
    _stockTexts.clear();
    _costTexts.clear();
    SuspendRender::dispose();
}

}  // namespace game
