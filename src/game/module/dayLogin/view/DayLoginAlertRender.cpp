/*
 * Builds the sign-in window once, in the constructor, and from then on rewrites its parts from the
 * DayLoginData store. build() reads two config lists, and their order gives the indexes that tie a
 * row to its day cell or chest. updateDayLogin() copies the store's entries into _dataVo7 and
 * _chestVos, and the tap and claim handlers work from those copies. A claim sends a request and
 * starts a cool-down but changes no mark itself; the marks move when updateDayLogin() runs again.
 * dispose() undoes the registrations before it lets the parts go.
 */
#include "game/module/dayLogin/view/DayLoginAlertRender.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/dayLogin/logic/DayLoginNetLogic.h"
#include "game/module/dayLogin/view/DayBg.h"
#include "game/module/dayLogin/view/DayClaimLook.h"
#include "game/module/dayLogin/view/DayItemAlert.h"
#include "game/module/dayLogin/view/DayJT.h"
#include "game/module/dayLogin/view/DayUint.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/utils/TouchUtils.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TOP_HEIGHT = 128;
// CHEST_Y, BAR_Y, TITLE_Y and AREA_Y count from the bottom of the top picture, not from the
// window's edge: the chests stand at 128 + 76 = 204.
constexpr double CHEST_Y = 76;
constexpr double CHEST_GAP = 190;
constexpr double BAR_Y = 225;
constexpr double BAR_WIDTH = 510;
constexpr double BAR_HEIGHT = 14;
constexpr double TITLE_Y = 245;
constexpr double AREA_WIDTH = 524;
constexpr double AREA_HEIGHT = 325;
// The same margin falls on both sides, since 40 + 524 + 40 is the window's 604; a change to
// AREA_WIDTH needs a matching one here.
constexpr double AREA_SIDE = 40;
constexpr double AREA_Y = 295;
// Counted from the top of the prize area, unlike the offsets above.
constexpr double CELLS_TOP = 40;
constexpr double ROW_GAP = 25;
constexpr double CELL_MARGIN = 20;
constexpr int PER_ROW = 4;
// The close button stands this far inside the top picture's corner, clear of its rim.
constexpr double CLOSE_INSET = 18;
constexpr double CLAIM_WIDTH = 210;
constexpr double CLAIM_HEIGHT = 60;
// The space kept between the claim button's lower edge and the window's bottom.
constexpr double BUTTON_BOTTOM = 80;
constexpr uint32_t SIGN_IN_STEP = 28;
// Taps are added and removed under this one name, so both calls must use it.
constexpr const char* TAP = "dayLoginTap";

// A catalog of "item" with icon 12 gives "item/12.img".
std::string pictureOf(const SignPrizeDayCfgVo& row) {
    return row.catalog + "/" + std::to_string(row.icon) + ".img";
}

}  // namespace

DayLoginAlertRender::DayLoginAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    _registration = InterFaceRegistration(this);
    build();
}

void DayLoginAlertRender::build() {
    _dayVec = DayLoginLogic::getDayLoginVec();
    _onceVec = DayLoginLogic::getDayLoginVec(DayLoginLogic::ONCE_LOGIN);
    // The third milestone's day is the full length of the bar. With fewer than three rows it is 0,
    // which updateDayLogin() takes as an empty bar instead of dividing by it.
    _maxDay = _onceVec.size() >= 3 ? _onceVec[2]->dayId : 0;

    auto top = std::make_shared<engine::JImage>();
    top->setTouchable(false);
    top->setUrl("dayLogin/dayLoginTop.img");
    addChild(top);
    auto frame = std::make_shared<DayBg>(HEIGHT - TOP_HEIGHT);
    frame->setY(TOP_HEIGHT);
    addChild(frame);
    // Without its skin the help button is left out and _help stays null.
    if (auto skin = engine::SkinAssets::image("img_dayLoginHelp")) {
        _help = std::make_shared<engine::JButton>(skin);
        _help->setName("dayLogin:help");  // for the desktop's control input
        _help->setX(12);
        _help->setY(TOP_HEIGHT + 12);
        // The handler captures this, so the listener is kept in _listeners and dropped in
        // dispose().
        _listeners.push_back(
            _help->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHelp(); }));
        addChild(_help);
    }
    _close = std::make_shared<CloseButton>();
    _close->setName("dayLogin:close");
    _close->setX(WIDTH - _close->width() - CLOSE_INSET);
    _close->setY(CLOSE_INSET);
    _listeners.push_back(
        _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); }));
    addChild(_close);
    auto chestsBg = std::make_shared<engine::JImage>();
    chestsBg->setTouchable(false);
    // The width is known only once the picture has loaded, so centring waits for the callback,
    // which is set before the URL in case loading completes at once. It captures a raw pointer
    // because the image holds the callback, and a shared one would keep the image alive through
    // itself.
    chestsBg->setCompleteFun([image = chestsBg.get()] { image->setX((WIDTH - image->width()) / 2); });
    chestsBg->setUrl("dayLogin/dayLoginBg.img");
    chestsBg->setY(TOP_HEIGHT + 60);
    addChild(chestsBg);

    for (size_t k = 0; k < _chests.size(); ++k) {
        auto chest = std::make_shared<DayJT>();
        chest->setName("dayLogin:chest" + std::to_string(k + 1));
        // The chest centres fall at 112, 302 and 492. The index becomes a double before 1 is taken
        // off, as an unsigned 0 would wrap round.
        chest->setX(WIDTH / 2 + (double(k) - 1) * CHEST_GAP - DayJT::CELL / 2);
        chest->setY(TOP_HEIGHT + CHEST_Y);
        // A chest with no config row is still made, but without picture or name, and onChest()
        // ignores its taps.
        if (k < _onceVec.size()) {
            chest->setUrl(pictureOf(*_onceVec[k]));
            chest->setNameValue(TypeTexts::word("dayLogin.continueLogin") +
                                std::to_string(_onceVec[k]->dayId) + TypeTexts::word("dayLogin.day"));
        }
        addChild(chest);
        TouchUtils::addEventListener(
            TAP, [this, k](rt::Event&) { onChest(k); }, chest);
        _taps.push_back(chest);
        _chests[k] = chest;
    }

    _bar = std::make_shared<engine::JProgressBar>(
        BAR_WIDTH, BAR_HEIGHT, engine::SkinAssets::s9("s9_heroEnergFillSkin", BAR_WIDTH, BAR_HEIGHT),
        engine::SkinAssets::s9("s9_heroEnergBackSkin", BAR_WIDTH, BAR_HEIGHT));
    // The bar runs from 0 to 1, so updateDayLogin() sets it to a fraction of _maxDay.
    _bar->setMaximum(1);
    _bar->setValue(0);
    _bar->setX((WIDTH - BAR_WIDTH) / 2);
    _bar->setY(TOP_HEIGHT + BAR_Y);
    _bar->setTouchable(false);
    addChild(_bar);
    _title = std::make_shared<TitleRed>("", BAR_WIDTH, 300);
    _title->setX((WIDTH - BAR_WIDTH) / 2);
    _title->setY(TOP_HEIGHT + TITLE_Y);
    _title->setTouchable(false);
    addChild(_title);

    const double areaY = TOP_HEIGHT + AREA_Y;
    // The backing is optional; the day cells are placed from the same coordinates whether or not
    // its skin is found.
    if (auto area = engine::SkinAssets::s9("s9_dayLoginPrizeBg", AREA_WIDTH, AREA_HEIGHT)) {
        area->setX(AREA_SIDE);
        area->setY(areaY);
        area->setTouchable(false);
        addChild(area);
    }
    layDays(AREA_SIDE, areaY);

    _claim =
        std::make_shared<YellowButton>(TypeTexts::word("dayLogin.receiveAward"), CLAIM_WIDTH, CLAIM_HEIGHT);
    DayClaimLook::styleLabel(*_claim);
    _claim->setName("dayLogin:claim");
    _claim->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // onClaim() starts the cool-down under this same flag, so the two must stay equal.
    _claim->setCdFlag(CdFlag::DAY_LOGIN);
    _claim->setX((WIDTH - CLAIM_WIDTH) / 2);
    // The top edge comes to 900 - 80 - 60 = 760, below the second row of days, which ends at 732.
    _claim->setY(HEIGHT - BUTTON_BOTTOM - CLAIM_HEIGHT);
    _listeners.push_back(
        _claim->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClaim(); }));
    addChild(_claim);
}

// Rows of four in day order: the first spans the area within its margins,
// the later ones keep its gap and stand centred under it.
void DayLoginAlertRender::layDays(double areaX, double areaY) {
    const double cell = DayUint::WIDTH;
    // With cells 96 wide this is (524 - 40 - 384) / 3, floored to 33, so the first row starts at x
    // 60, 189, 318 and 447.
    const double gap = std::floor((AREA_WIDTH - 2 * CELL_MARGIN - PER_ROW * cell) / (PER_ROW - 1));
    // The indent is worked out for exactly three cells: (524 - 288 - 66) / 2 = 85, which puts the
    // second row at x 125, 254 and 383. Another number of days would leave that row off centre.
    const double indent = std::floor((AREA_WIDTH - 3 * cell - 2 * gap) / 2);
    // One cell is made for each row, so _dayUintList and _dayVec share their indexes, as
    // updateDayLogin() relies on.
    for (size_t i = 0; i < _dayVec.size(); ++i) {
        const SignPrizeDayCfgVo& row = *_dayVec[i];
        auto day = std::make_shared<DayUint>();
        day->setName("dayLogin:day" + std::to_string(row.dayId));
        const size_t line = i / PER_ROW, place = i % PER_ROW;
        day->setX(areaX + (line == 0 ? CELL_MARGIN : indent) + double(place) * (cell + gap));
        day->setY(areaY + CELLS_TOP + double(line) * (DayUint::HEIGHT + ROW_GAP));
        day->setUrl(pictureOf(row));
        day->setItemValue(TypeTexts::word("dayLogin.di") + std::to_string(row.dayId) +
                          TypeTexts::word("dayLogin.day"));
        addChild(day);
        TouchUtils::addEventListener(
            TAP, [this, i](rt::Event&) { onDay(i); }, day);
        _taps.push_back(day);
        _dayUintList.push_back(day);
    }
}

void DayLoginAlertRender::showRender(const std::any&) {
    updateDayLogin();
}

void DayLoginAlertRender::updateDayLogin() {
    const DayLoginData& store = DayLoginData::getInstance();
    // Until the store has the seven-day entry nothing is touched, the chests included.
    if (!store.dayData7) return;
    _title->setText(TypeTexts::word("dayLogin.des") + std::to_string(store.totalDay) +
                    TypeTexts::word("dayLogin.day"));
    // Capped at a full bar: with _maxDay 30, a total of 15 gives 0.5 and a total of 45 gives 1.
    // The casts keep the division from truncating to 0.
    _bar->setValue(_maxDay > 0 ? std::min(1.0, double(store.totalDay) / double(_maxDay)) : 0.0);
    _dataVo7 = store.dayData7;
    for (size_t i = 0; i < _dayVec.size(); ++i) {
        const uint32_t day = _dayVec[i]->dayId;
        // Days before the current one count as claimed, the current one takes the entry's own
        // state, and later ones get no mark. With dayCount 3, days 1 and 2 are claimed and day 4
        // onwards is not.
        _dayUintList[i]->setState(day < _dataVo7->dayCount    ? DayLoginData::HAS_RECEIVE_STATE
                                  : day == _dataVo7->dayCount ? _dataVo7->state
                                                              : DayLoginData::NO_RECEIVE_STATE);
    }
    const DayClaimLook look = DayClaimLook::ofState(_dataVo7->state);
    // Once a look has disabled the button, later updates leave both its text and its enabled state
    // alone.
    if (!_claimLocked) {
        _claim->setText(TypeTexts::word(look.label));
        if (!look.enabled) {
            _claim->setEnabled(false);
            _claimLocked = true;
        }
    }
    // The order must match _chests and _onceVec, because one index is used for all three.
    const std::shared_ptr<DataLoginVo> entries[] = {store.dayDataUp7, store.dayData15, store.dayData30};
    for (size_t k = 0; k < _chests.size(); ++k) {
        // A missing entry leaves the chest and its stored entry as they were last shown.
        if (!entries[k]) continue;
        _chestVos[k] = entries[k];
        _chests[k]->setState(entries[k]->state);
        // The first two glow while their milestone is not yet reached.
        const bool reached = entries[k]->state == DayLoginData::RECEIVE_STATE ||
                             entries[k]->state == DayLoginData::HAS_RECEIVE_STATE;
        if (k < 2 && !reached) _chests[k]->setEffect(true);
    }
}

void DayLoginAlertRender::onDay(size_t index) {
    if (index >= _dayVec.size()) return;
    // The days share the one cycle entry; what tells them apart in the dialog is the config row.
    engine::JAlert::showRender<DayItemAlert>(DayItemAlertData{_dayVec[index], _dataVo7});
}

void DayLoginAlertRender::onChest(size_t index) {
    // A chest opens its dialog only when it has both a config row and an entry already taken from
    // the store.
    if (index >= _onceVec.size() || index >= _chestVos.size() || !_chestVos[index]) return;
    engine::JAlert::showRender<DayItemAlert>(DayItemAlertData{_onceVec[index], _chestVos[index]});
}

void DayLoginAlertRender::onClaim() {
    // The enabled check also covers direct calls to this public method, not just button presses.
    if (!_dataVo7 || !_claim->enabled()) return;
    // The claim is for the cycle's current day as last shown, whichever day cell was tapped
    // before.
    DayLoginNetLogic::getAward(_dataVo7->type, _dataVo7->dayCount);
    // The window stays open: the answer marks the day claimed, or lets the player try again.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::DAY_LOGIN);
}

void DayLoginAlertRender::onHelp() {
    auto help = HelpInfomationType::getCfgVo(HELP_DAY_LOGIN);
    if (!help) return;
    // A failure to open the help is logged here, so it does not escape into the event dispatch
    // that called the handler.
    try {
        engine::JAlert::showRender<JInfoSuspender>(engine::RenderParams{
            {"title", help->title}, {"message", help->des}, {"renderWidth", 540}, {"renderHeight", 780}});
    } catch (const std::exception& e) {
        rt::traceErrorf("dayLogin: help not shown: {}", e.what());
    }
}

void DayLoginAlertRender::dispose() {
    // A second call returns here, so the tutorial step below is finished no more than once for
    // each window.
    if (isDisposed()) return;
    if (NoobData::index == SIGN_IN_STEP)
        NoobManager::getInstance().finishStep(NoobData::stepName(SIGN_IN_STEP));
    // This goes before the parts are released, because updateDayLogin() uses _title, _bar and
    // _claim without a null check.
    _registration.reset();
    // The tap handlers capture this as well, so they are taken off while _taps still holds their
    // targets.
    for (const auto& tap : _taps) TouchUtils::removeEventListener(TAP, {}, tap);
    _taps.clear();
    _listeners.clear();
    for (const auto& chest : _chests)
        if (chest) chest->dispose();
    _dayUintList.clear();
    _bar.reset();
    _title.reset();
    _claim.reset();
    _help.reset();
    _close.reset();
    AlertRender::dispose();
}

}  // namespace game
