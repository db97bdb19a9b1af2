/*
 * Builds a scrolling panel for paying into one plan or taking the money out, and switches its
 * parts by the state of the current investment. initialize creates the parts once, hiding the
 * countdown, the deposit group and the take-out parts. setBuildingData then fetches the limit and
 * the bonus, and setDate picks the plan and decides what is visible; they must run in that order,
 * because setDate judges the deposit button by the stored limit. The slider holds the amount: the
 * plus and minus buttons and the text box write to it, and computeReturn and onDeposit read it
 * through amount().
 */
#include "game/module/treasury/view/FundDefailSkin.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/progress/ServerCountdown.h"
#include "game/data/CityData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/treasury/logic/TreasuryNetLogic.h"
#include "game/module/treasury/logic/TreasuryRules.h"
#include "game/utils/HundredthsText.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double EDGE = 10;
constexpr double GAP = 4;
constexpr double ROW_HEIGHT = 24;
constexpr size_t FIGURES_PER_LINE = 2;
constexpr double BAR_HEIGHT = 24;
constexpr double BAR_NARROWING = 165;
constexpr double INPUT_WIDTH = 150;
constexpr double BUTTON_WIDTH = 170;
constexpr double BUTTON_HEIGHT = 40;
constexpr uint32_t LABEL_COLOUR = 0xFFE27A;
constexpr uint32_t VALUE_COLOUR = 0xFFFFFF;
constexpr uint32_t STRIPE_COLOUR = 0x5A4A32;
// The smallest deposit as the fourth row shows it.
constexpr const char* MIN_DEPOSIT_TEXT = "10000";

std::string word(const std::string& key) {
    return TypeTexts::word("Treasury.fundDefailSkin." + key);
}

std::shared_ptr<engine::JTextField> text(double width, double height, uint32_t colour, rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", colour);
    field->setFontSize(18);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

void setShown(const rt::DisplayObjectPtr& part, bool shown) {
    if (part) part->setVisible(shown);
}

}  // namespace

FundDefailSkin::FundDefailSkin() {
    showBg = true;
}

FundDefailSkin::~FundDefailSkin() = default;

// The deposit group is built before the figures because the slider's real height decides how many
// figures go on a line. Any slider callback during that time finds no value fields yet, which is
// why computeReturn checks for them.
void FundDefailSkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    _scroll = std::make_shared<engine::JScrollContainer>(width, std::max(1.0, height));
    _container->addChild(_scroll);
    _content = std::make_shared<rt::Sprite>();
    _scroll->addChild(_content);

    _lineTime = std::make_shared<ProgressTime>(std::max(1.0, width - BAR_NARROWING), BAR_HEIGHT);
    _lineTime->setIsLastLine(true);
    _lineTime->textField()->setText(word("des1"));
    _lineTime->setX((width - _lineTime->width()) / 2);
    _lineTime->setVisible(false);
    _content->addChild(_lineTime);
    _ribbon = std::make_shared<TitleRed>(word("des2"), width - 2 * EDGE, (width - 2 * EDGE) / 2);
    _ribbon->setX(EDGE);
    _content->addChild(_ribbon);
    buildDeposit(width);
    // Two figures to a line; three where two would push the deposit's buttons against the content
    // area's foot (a landscape phone).
    const double lines = double((ROWS + FIGURES_PER_LINE - 1) / FIGURES_PER_LINE);
    const double depositHeight = _slider->height() + GAP / 2 + BUTTON_HEIGHT;
    // Adds up the same stack that layout() produces, with EDGE kept free at the foot. The
    // countdown is left out because it shows only for a running investment, when the deposit group
    // is hidden. Five figures take (5 + 1) / 2 = 3 lines at two to a line and (5 + 2) / 3 = 2
    // lines at three, so the switch saves one ROW_HEIGHT, 24.
    if (GAP + _ribbon->height() + GAP + lines * ROW_HEIGHT + GAP + depositHeight + EDGE > height)
        _figuresPerLine = FIGURES_PER_LINE + 1;
    buildFigures(width);
    buildButtons(width);
    layout();
}

void FundDefailSkin::buildFigures(double width) {
    _figures = std::make_shared<rt::Sprite>();
    _figures->setX(EDGE);
    _content->addChild(_figures);
    const double rowWidth = width - 2 * EDGE, cell = rowWidth / double(_figuresPerLine), half = cell / 2;
    // des4 is missing here because it is no label: setDate appends it to the number of the term.
    // The order must match the indexes used on _values elsewhere, RETURN_ROW included.
    const char* labels[ROWS] = {"des3", "des5", "des6", "des7", "des8"};
    for (size_t line = 0; line * _figuresPerLine < ROWS; ++line) {
        if (line % 2 == 0) {
            auto stripe = std::make_shared<rt::Quad>(rowWidth, ROW_HEIGHT, STRIPE_COLOUR);
            stripe->setY(double(line) * ROW_HEIGHT);
            stripe->setTouchable(false);
            _figures->addChild(stripe);
        }
    }
    for (size_t i = 0; i < ROWS; ++i) {
        const double x = double(i % _figuresPerLine) * cell, y = double(i / _figuresPerLine) * ROW_HEIGHT;
        auto label = text(half, ROW_HEIGHT, LABEL_COLOUR, rt::HAlign::Right);
        label->setText(word(labels[i]));
        label->setX(x);
        label->setY(y);
        _figures->addChild(label);
        _values[i] = text(half - EDGE, ROW_HEIGHT, VALUE_COLOUR, rt::HAlign::Left);
        _values[i]->setX(x + half + EDGE);
        _values[i]->setY(y);
        _figures->addChild(_values[i]);
    }
    _values[3]->setText(MIN_DEPOSIT_TEXT);
    // Stands in until setBuildingData supplies the level's bonus.
    _values[2]->setText(HundredthsText::percent(0));
}

void FundDefailSkin::buildDeposit(double width) {
    _depositGroup = std::make_shared<rt::Sprite>();
    _depositGroup->setVisible(false);
    _content->addChild(_depositGroup);
    _slider = engine::ViewBaseSkin::create<TwoButtonSlider>(SLIDER_WIDTH, [this] { followSlider(); });
    _slider->slider->setMinimum(TreasuryRules::MIN_DEPOSIT);
    // Minimum and maximum start out equal, so the amount cannot move until setBuildingData raises
    // the maximum.
    _slider->slider->setMaximum(TreasuryRules::MIN_DEPOSIT);
    _slider->slider->setStep(1);
    _slider->setValue(TreasuryRules::MIN_DEPOSIT);
    // Centres slider and box as one row: at width 640 that leaves (640 - 400 - 150 - 10) / 2 = 40
    // on the left, and the box starts at 450. Narrower than 560, the row starts at 0 and runs past
    // the right edge.
    const double rowX = std::max(0.0, (width - SLIDER_WIDTH - INPUT_WIDTH - EDGE) / 2);
    _slider->setX(rowX);
    _depositGroup->addChild(_slider);
    _listeners.emplace_back(
        _slider->btn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onMinus(); }));
    _listeners.emplace_back(
        _slider->btn2->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onPlus(); }));
    _slider->btn->setName("depositMinus");  // names for the desktop's control input
    _slider->btn2->setName("depositPlus");
    _input = std::make_shared<JInputText>(INPUT_WIDTH, 40, "", "s9_shuzhixianshi");
    _input->setName("depositAmount");
    _input->setX(rowX + SLIDER_WIDTH + EDGE);
    _input->setChangeFunc([this] { onTyped(); });
    _depositGroup->addChild(_input);
    // Needed once here, since earlier calls return while the box does not exist.
    showAmountInBox();

    const double buttonY = _slider->height() + GAP / 2;  // right under the slider
    _otherBtn = std::make_shared<RedButton>(word("des11"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _otherBtn->setX(width / 2 - BUTTON_WIDTH - 20);
    _otherBtn->setY(buttonY);
    _depositGroup->addChild(_otherBtn);
    _depositBtn = std::make_shared<GreenButton>(word("des12"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _depositBtn->setName("depositButton");
    _depositBtn->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // The deposit and both take-out buttons carry the same flag, so a cooldown started by one
    // request covers them all.
    _depositBtn->setCdFlag(CdFlag::BANK);
    _depositBtn->setX(width / 2 + 20);
    _depositBtn->setY(buttonY);
    _depositGroup->addChild(_depositBtn);
    _listeners.emplace_back(
        _depositBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onDeposit(); }));
}

void FundDefailSkin::buildButtons(double width) {
    // Measured from the foot of the view, not from the stacked parts, so layout() leaves these
    // buttons alone: a view 500 high puts them at 500 - 40 - 20 = 440. Both take the same spot,
    // which works because setDate shows at most one of them.
    const double y = std::max(0.0, double(containerViewHeight()) - BUTTON_HEIGHT - 2 * EDGE);
    _getOutBtn = std::make_shared<GreenButton>(word("des9"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _getOutBtn->setName("getOutButton");
    _getOutEarlyBtn = std::make_shared<RedButton>(word("des10"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _getOutEarlyBtn->setName("getOutEarlyButton");
    for (const auto& button : {std::static_pointer_cast<engine::JButton>(_getOutBtn),
                               std::static_pointer_cast<engine::JButton>(_getOutEarlyBtn)}) {
        button->setX((width - BUTTON_WIDTH) / 2);
        button->setY(y);
        button->setVisible(false);
        button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        button->setCdFlag(CdFlag::BANK);
        _content->addChild(button);
    }
    _listeners.emplace_back(
        _getOutBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGetOut(); }));
    _listeners.emplace_back(_getOutEarlyBtn->addEventListener(rt::PackButton::TRIGGERED,
                                                              [this](rt::Event&) { onGetOutEarly(); }));
    // Two rows high because showPayOut writes a heading and the amount on separate lines.
    _payOutText = text(width - 2 * EDGE, 2 * ROW_HEIGHT, LABEL_COLOUR, rt::HAlign::Center);
    _payOutText->setBold(true);
    _payOutText->setX(EDGE);
    _payOutText->setVisible(false);
    _content->addChild(_payOutText);
}

// Tight, so that the amount chooser fits a landscape phone's content area unscrolled.
void FundDefailSkin::layout() {
    double y = GAP;
    if (_lineTime->visible()) {
        _lineTime->setY(y);
        y += BAR_HEIGHT + GAP;
    }
    _ribbon->setY(y);
    // Shares the ribbon's place; setDate hides the ribbon whenever it shows this text. Starting
    // from y = 4, a visible countdown pushes everything below it down by 28.
    _payOutText->setY(y + GAP);
    y += _ribbon->height() + GAP;
    _figures->setY(y);
    y += double((ROWS + _figuresPerLine - 1) / _figuresPerLine) * ROW_HEIGHT + GAP;
    _depositGroup->setY(y);
}

int32_t FundDefailSkin::amount() const {
    // Drops any fraction of the slider's value; 0 means that there is no slider, before initialize
    // or after dispose.
    return _slider ? int32_t(_slider->value()) : 0;
}

void FundDefailSkin::setBuildingData(BuildDataVo* value) {
    _buildData = value;
    // The limit and the bonus come from TreasuryRules, not from the record passed in, which is
    // only stored. _maximum keeps the true limit even where the slider is held at the minimum, so
    // setDate can still tell that no deposit is possible.
    _maximum = TreasuryRules::maxDeposit();
    _bonus = TreasuryRules::levelBonus();
    // A level row whose limit is below the smallest deposit holds no deposit:
    // the slider stays at its minimum and the deposit is refused below.
    if (_slider) _slider->slider->setMaximum(std::max(_maximum, TreasuryRules::MIN_DEPOSIT));
    if (_values[2]) _values[2]->setText(HundredthsText::percent(_bonus));
    computeReturn();
}

void FundDefailSkin::followSlider() {
    showAmountInBox();
    computeReturn();
}

void FundDefailSkin::showAmountInBox() {
    if (!_input) return;
    // The flag marks the text as written by code. Should setText raise the box's change callback,
    // onTyped returns at once instead of feeding the value back into the slider.
    _writingInput = true;
    _input->setText(std::to_string(amount()));
    _writingInput = false;
}

void FundDefailSkin::computeReturn() {
    const auto row = TreasuryRules::plan(_id);
    // An id without a plan row gives a return of 0. The result goes to both the figure row and the
    // pay-out text, so setDate calls this first and then replaces them with the investment's own
    // total where one applies.
    _expected = row ? TreasuryRules::expectedReturn(amount(), row->base_tate, _bonus) : 0;
    if (_values[RETURN_ROW]) _values[RETURN_ROW]->setText(std::to_string(_expected));
    showPayOut(_expected);
}

void FundDefailSkin::showPayOut(int64_t money) {
    if (!_payOutText) return;
    char colour[8];
    // Six digits with leading zeros, as the font tag needs: 0x00531C becomes 00531C. With the
    // terminator that takes seven of the eight characters.
    std::snprintf(colour, sizeof colour, "%06X", AMOUNT_COLOUR);
    _payOutText->setHtmlText(word("des16") + "\n<font color='#" + colour + "'>" + std::to_string(money) +
                             word("des17") + "</font>");
}

void FundDefailSkin::onMinus() {
    if (!_slider) return;
    _slider->setValue(std::max<double>(TreasuryRules::MIN_DEPOSIT, amount() - 1.0));
    // Called directly so that the box and the return are refreshed without relying on setValue to
    // report the change.
    followSlider();
}

void FundDefailSkin::onPlus() {
    if (!_slider || amount() >= int32_t(_slider->slider->maximum())) return;
    _slider->setValue(amount() + 1.0);
    followSlider();
}

void FundDefailSkin::onTyped() {
    if (_writingInput || !_input || !_slider) return;
    // Three cases. With a maximum of 50000, typing 60000 sets the slider to 50000 and rewrites the
    // box; an amount from the minimum up to the maximum moves only the slider, leaving the text
    // under the player's cursor alone; a smaller one, such as the first digit of a longer number,
    // changes nothing. A deposit sends the slider's amount, never the text.
    const int32_t typed = TreasuryRules::typedAmount(_input->text());
    const auto most = int32_t(_slider->slider->maximum());
    if (typed >= most) {
        _slider->setValue(most);
        showAmountInBox();
    } else if (typed >= TreasuryRules::MIN_DEPOSIT) {
        _slider->setValue(typed);
    } else {
        return;  // the box keeps what was typed; the slider its value
    }
    computeReturn();
}

void FundDefailSkin::onDeposit() {
    const int32_t money = amount();
    if (money <= 0) {
        engine::JAlert::show(word("des18"), word("des19"));
        return;
    }
    // Without player data the cash counts as 0 and the deposit is refused. Both sides are widened
    // to 64 bits because cash is unsigned: 3000000000 would not fit the signed 32-bit type of the
    // amount.
    const uint32_t cash = CityData::player ? CityData::player->cash : 0;
    if (int64_t(money) > int64_t(cash)) {
        HintView::hint(TypeTexts::word("errorCode.protocol1.result1"));
        return;
    }
    TreasuryNetLogic::push(_id, money);
    // The detail stays until the answer closes it: no second deposit meanwhile.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::BANK);
}

void FundDefailSkin::onGetOut() {
    TreasuryNetLogic::getOutTypeOne(_id);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::BANK);
}

void FundDefailSkin::onGetOutEarly() {
    // The dialog's callback captures a copy of the id and not the skin, so it stays valid if the
    // panel is disposed while the question is open. The request and the cooldown wait for OK; any
    // other answer sends nothing.
    const uint32_t id = _id;
    engine::JAlert::show(word("des14"), word("des15"), engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [id](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::OK) return;
                             TreasuryNetLogic::getOutTypeTwo(id);
                             engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::BANK);
                         });
}

// Needs the parts from initialize, as it writes to the fields without checking them. Called again,
// it stops the old countdown before judging the state anew.
void FundDefailSkin::setDate(uint32_t id) {
    _id = id;
    const auto row = TreasuryRules::plan(id);
    if (row) {
        _values[0]->setText(std::to_string(row->horizon) + word("des4"));
        _values[1]->setText(HundredthsText::percent(row->base_tate));
    }
    computeReturn();
    const auto& investment = TreasuryData::getInstance().getCurentTreasuryData();
    _lineTime->stop();
    if (!investment) {
        setShown(_depositGroup, true);
        // With no investment, only a limit below the smallest deposit blocks the button.
        _depositBtn->setEnabled(_maximum >= TreasuryRules::MIN_DEPOSIT);
        return;
    }
    const uint32_t now = serverNowSeconds();
    const bool mine = int64_t(investment->idInvestment) == int64_t(id);
    // The expiry second itself counts as matured: with an expiry of 1000, 999 is still running and
    // 1000 can be taken out. An investment in another plan is neither, so this plan keeps its
    // figures and amount chooser, but with the deposit button disabled.
    const bool matured = mine && int64_t(now) >= investment->nExpiredTime;
    const bool running = mine && !matured;
    setShown(_getOutBtn, matured);
    setShown(_payOutText, matured);
    if (matured) showPayOut(investment->nTotalMoney);
    setShown(_getOutEarlyBtn, running);
    setShown(_lineTime, running);
    if (running) {
        // Replaces the estimate that computeReturn made from the slider's amount with the total
        // stored for the investment.
        _values[RETURN_ROW]->setText(std::to_string(investment->nTotalMoney));
        startServerCountdown(*_lineTime, now, uint32_t(investment->nExpiredTime));
    }
    setShown(_depositGroup, !mine);
    setShown(_figures, !matured);
    setShown(_ribbon, !matured);
    // Must follow the visibility changes, since the countdown takes up room only while it is
    // visible.
    layout();
    _depositBtn->setEnabled(false);  // one investment at a time
}

void FundDefailSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void FundDefailSkin::dispose() {
    // The listeners go first because their callbacks use this skin and the parts released below.
    // The slider and the box are disposed before the scroll container that holds them, and the
    // base comes last.
    _listeners.clear();
    if (_lineTime) _lineTime->stop();
    if (_slider) _slider->dispose();
    if (_input) _input->dispose();
    if (_scroll) {
        _scroll->removeFromParent();
        _scroll->dispose();
    }
    _slider.reset();
    _input.reset();
    _scroll.reset();
    _content.reset();
    _lineTime.reset();
    _ribbon.reset();
    _figures.reset();
    _values = {};
    _depositGroup.reset();
    _depositBtn.reset();
    _otherBtn.reset();
    _getOutBtn.reset();
    _getOutEarlyBtn.reset();
    _payOutText.reset();
    _buildData = nullptr;
    BuildingBaseSkin::dispose();
}

}  // namespace game
