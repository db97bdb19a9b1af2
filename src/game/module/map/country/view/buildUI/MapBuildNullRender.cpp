/*
 * Builds the pop-up for a foreign city, with profile, scout, rally and attack buttons in two rows,
 * and a bounty section if the city holds captured heroes. Opening it fixes which buttons are
 * enabled; the detail answer may then enlarge the frame once. Scout, rally and attack hand a copy
 * of the map record to MapBuildActions and close the pop-up, so their dialogs outlive it. Viewing
 * the captured heroes keeps the pop-up open beneath the new one.
 */
#include "game/module/map/country/view/buildUI/MapBuildNullRender.h"

#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/view/buildUI/MapBuildActions.h"
#include "game/module/map/country/view/buildUI/MapHeroPrisonSuspend.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double ROW_GAP = 10;
constexpr double TEXT_HEIGHT = 30;

}  // namespace

MapBuildNullRender::MapBuildNullRender(double width, double height) : MapBuildDataRender(width, height) {
    _suspendId = ID;
}

MapBuildNullRender::~MapBuildNullRender() = default;

void MapBuildNullRender::initRender() {
    MapBuildDataRender::initRender();
    const double half = (frameWidth() - 3 * PAD) / 2;
    _profileBtn = std::make_shared<GreenButton>(TypeTexts::word("map.word51"), half, BUTTON_HEIGHT);
    addChild(_profileBtn);
    wire(_profileBtn, [this] { onProfileHandler(); });
    _scoutBtn = addOperation("map.word63", half, [this] { onScontHandler(); });
    _rallyBtn = addOperation("map.word64", half, [this] { onRallyHandler(); });
    _attackBtn = addOperation("map.word65", half, [this] { onAttackHandler(); });
    _capturedBtn = addOperation("map.word66", half, [this] { onCapturedHandler(); });
    // Hidden, and given no place by doLayout, until reLayoutForReword shows it.
    _capturedBtn->setVisible(false);
    doLayout();
}

// Subclasses place their extra button from this value. It is taken from the opening height, so the
// rows stay where they are when the bounty section enlarges the frame. The second row ends 30
// above the opening height: the padding of 20 plus one row gap.
double MapBuildNullRender::buttonsTop() const {
    return frameHeight() - 2 * (BUTTON_HEIGHT + ROW_GAP) - PAD;
}

void MapBuildNullRender::doLayout() {
    MapBuildDataRender::doLayout();
    if (!_profileBtn) return;
    const double top = buttonsTop();
    const double right = frameWidth() / 2 + PAD / 2;
    _profileBtn->setX(PAD);
    _profileBtn->setY(top);
    _scoutBtn->setX(right);
    _scoutBtn->setY(top);
    _rallyBtn->setX(PAD);
    _rallyBtn->setY(top + BUTTON_HEIGHT + ROW_GAP);
    _attackBtn->setX(right);
    _attackBtn->setY(top + BUTTON_HEIGHT + ROW_GAP);
}

void MapBuildNullRender::showRender(const std::any& data) {
    MapBuildDataRender::showRender(data);
    // Fixed once, at opening.
    if (CountryBuildLogic::isHasDove(mMapVo().get())) {
        _scoutBtn->setEnabled(false);
        _rallyBtn->setEnabled(false);
        _attackBtn->setEnabled(false);
    }
    // Rallying also needs an own WAR_HOUSE. Nothing here enables the button again, so both checks
    // can only take the action away.
    if (!CityLogic::isHaveBuild(BuildType::WAR_HOUSE)) _rallyBtn->setEnabled(false);
}

void MapBuildNullRender::onCollect() {
    openCollect(COLLECT_ENEMY, true);
}

void MapBuildNullRender::onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) {
    MapBuildDataRender::onRespondHandler(detail);
    // An answer for another city, a count of 0 or a section already built ends here. The
    // _rewording flag matters when the detail arrives twice: without it the text fields would be
    // added a second time.
    if (!detail || mVo() != detail || detail->nCaptyreHeroCount == 0 || _rewording) return;
    reLayoutForReword(detail->i64RewordMoney.toString());
}

// Runs after an answer was accepted, as it reads mVo(). The section is stacked upwards from the
// new bottom edge: the button, then the message 40 above it, then the bounty 30 above the message.
void MapBuildNullRender::reLayoutForReword(const std::string& bounty) {
    _rewording = true;
    _rewordGrowth = REWORD_GROWTH;
    const double height = frameHeight() + _rewordGrowth;
    setHeight(height);
    const double width = frameWidth() - 2 * PAD;
    _capturedBtn->setVisible(true);
    _capturedBtn->setX((frameWidth() - _capturedBtn->width()) / 2);
    _capturedBtn->setY(height - BUTTON_HEIGHT - PAD);
    _rewordMeg = std::make_shared<engine::JTextField>(width, TEXT_HEIGHT);
    _rewordMeg->setX(PAD);
    _rewordMeg->setY(_capturedBtn->y() - TEXT_HEIGHT - ROW_GAP);
    // Escaped as a whole, because the player's name goes into a markup field.
    _rewordMeg->setHtmlText(rt::TextMarkup::escape(TypeTexts::word("map.word70") + mVo()->sUserName +
                                                   TypeTexts::word("map.word71")));
    addChild(_rewordMeg);
    _rewordMoney = std::make_shared<engine::JTextField>(width, TEXT_HEIGHT);
    _rewordMoney->setX(PAD);
    _rewordMoney->setY(_rewordMeg->y() - TEXT_HEIGHT);
    _rewordMoney->setText(TypeTexts::word("map.word69") + bounty);
    addChild(_rewordMoney);
    // Comes last, when the new height is set and the added widgets are in place, so the pop-over
    // is fitted to the finished content.
    MapPopupDialogs::refit(suspendId());
}

void MapBuildNullRender::onProfileHandler() {
    openProfile();
}

void MapBuildNullRender::onScontHandler() {
    // The lambda holds its own shared pointer instead of this, since the shield question can be
    // answered after the pop-up has closed.
    auto target = mMapVo();
    if (target) MapBuildActions::shieldFirst([target] { MapBuildActions::scout(target); });
    close();
}

void MapBuildNullRender::onRallyHandler() {
    auto target = mMapVo();
    // With no shield question to answer, the rally check and its dialog run inside this call,
    // before close().
    if (target) MapBuildActions::shieldFirst([target] { MapBuildActions::rally(target); });
    close();
}

void MapBuildNullRender::onAttackHandler() {
    auto target = mMapVo();
    if (target) MapBuildActions::shieldFirst([target] { MapBuildActions::attack(target); });
    close();
}

void MapBuildNullRender::onCapturedHandler() {
    if (!mVo()) return;
    // Keeps an outside touch from closing this pop-up while the captured heroes are shown on top
    // of it.
    setClickClose(false);
    const std::string id = suspendId();
    try {
        Suspend::showRender(
            [] { return std::make_shared<MapHeroPrisonSuspend>(); },
            engine::RenderParams{{"vo", mVo()}, {"backTouchable", true}, {"clickClose", false}},
            [id](const std::any&) {
                // Looks the pop-up up by id because it may be gone by the time the callback runs;
                // a captured this could then dangle.
                if (auto suspend = Suspend::getSuspendById(id)) suspend->setClickClose(true);
            });
    } catch (const std::exception& e) {
        rt::traceErrorf("city pop-up: captured heroes not shown: {}", e.what());
        // If the dialog could not be shown its callback cannot be relied on, so closing by outside
        // touches is switched back on here.
        setClickClose(true);
    }
}

}  // namespace game
