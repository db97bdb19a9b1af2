/*
 * Builds the two troop tabs and keeps the bars above them in step with the jobs it is handed.
 * `initialize` measures the room once and picks the layout; everything placed later works from the
 * sizes and the `_compact` flag it leaves behind. `showProgress` creates, fills or removes the
 * bars and then resizes both pages to what is left, and `onOverHandler` does the same for no jobs.
 * Tile taps arrive as an event on the tab control, while the bar buttons call back with their
 * bar's index.
 */
#include "game/module/barback/view/BarbackSkin.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/others/JNameItem.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/barback/view/BarbackItem.h"
#include "game/module/barback/view/BarbackSummonPage.h"
#include "game/module/barback/view/BarbackTabPage.h"
#include "game/module/barback/view/BarbackTacticalTabPage.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

constexpr const char* STRIP_SKIN = "img_LianMengBiaoTou";
constexpr double PAGE_SIDE = 20;
constexpr double PAGE_GAP = 10;
constexpr double BAR_SIDE = 20;
constexpr uint32_t SPEED_UP_SORT = 201;
constexpr double COMPACT_MIN_WIDTH = 560;
constexpr double COMPACT_GAP = 6;
constexpr double COMPACT_LABEL_SIZE = 17;
const char* const TAB_LABELS[] = {"buildCommonname009.tabBtnName1", "buildCommonname009.tabBtnName2"};

}  // namespace

BarbackSkin::BarbackSkin() {
    showBg = true;
}

// Here, where the progress bar's class is complete.
BarbackSkin::~BarbackSkin() = default;

void BarbackSkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    _stripHeight = engine::SkinAssets::image(STRIP_SKIN)->height();
    const double standard = height - TAB_HEIGHT - PAGE_GAP;
    // The test asks whether a page would still hold a row of tiles with both strips showing. With
    // strips 40 high and a width of 640, a height of 300 gives 230 - 80 = 150 and stays standard,
    // while 280 gives 210 - 80 = 130, under 140, and turns compact. Below a width of 560 the
    // standard layout stays, however short the room.
    _compact = standard - 2 * _stripHeight < MIN_PAGE_HEIGHT && width >= COMPACT_MIN_WIDTH;
    _pageX = _compact ? COMPACT_TAB_WIDTH + COMPACT_GAP : 0;
    _pageWidth = std::max(1.0, width - PAGE_SIDE - _pageX);
    // The height with no bars, from which `layoutForBars` takes the strips. The compact pages gain
    // the height of the tab row, since the buttons stand beside them.
    _fullPageHeight = std::max(1.0, _compact ? height - PAGE_GAP : standard);
    const double tabWidth = _compact ? COMPACT_TAB_WIDTH : _pageWidth / 2 - 5;
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        _tabButtons[i] = std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", tabWidth, TAB_HEIGHT,
                                                     TypeTexts::word(TAB_LABELS[i]));
        if (_compact) {
            // The narrow column's labels keep to one line.
            rt::PackTextStyle style = _tabButtons[i]->labelStyle();
            style.fontSize = COMPACT_LABEL_SIZE;
            // The style is set back as a whole, so the label's present colour is put into it
            // first.
            if (const auto& label = _tabButtons[i]->textField()) style.color = label->color();
            _tabButtons[i]->setLabelStyle(style);
        }
    }
    _normal = std::make_shared<BarbackTabPage>(_pageWidth, _fullPageHeight);
    _tactical = std::make_shared<BarbackTacticalTabPage>(_pageWidth, _fullPageHeight);
    _tabs = std::make_shared<engine::JTabButtonPage>(_compact ? COMPACT_GAP : PAGE_GAP,
                                                     _compact ? "vertical" : "horizontal");
    _tabs->setX(PAGE_SIDE / 2);
    _container->addChild(_tabs);
    _tabs->addButtonsAndPages({_tabButtons[0], _tabButtons[1]}, {_normal, _tactical});
    if (_compact)
        _tabs->movePageTo(COMPACT_GAP, 0);
    else
        _tabs->movePageTo(0, PAGE_GAP);
    // The pointer form of `any_cast` gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    _tapListener = _tabs->addEventListener(JNameItem::CILCK, [this](rt::Event& e) {
        if (const auto* tap = std::any_cast<BarbackItem::Tap>(&e.data())) onTileTap(tap->id);
    });
    _registration = InterFaceRegistration(this);
    update();
}

void BarbackSkin::update() {
    const ArmyInfoData& store = ArmyInfoData::getInstance();
    if (_normal) _normal->update();
    // The tactical page is refreshed only once it has been set up; the normal page has no such
    // condition.
    if (_tactical && _tactical->isInited()) _tactical->update();
    for (size_t i = 0; i < _tabButtons.size(); ++i)
        if (_tabButtons[i])
            _tabButtons[i]->setText(TypeTexts::word(TAB_LABELS[i]) + ":" +
                                    std::to_string(store.getArmyTypeAllNum(i == 1)));
}

// Makes the bar and its strip on first use. A bar that is already there is kept, so repeated
// progress calls only give it a new job.
void BarbackSkin::ensureBar(size_t index) {
    if (_bars[index]) return;
    const double left = PAGE_SIDE / 2 + _pageX;
    // Compact: one strip over the pages holds both bars side by side.
    const bool ownStrip = !_compact || index == 0;
    if (ownStrip) {
        _strips[index] = engine::SkinAssets::image(STRIP_SKIN);
        _strips[index]->setX(left);
        _strips[index]->setWidth(_pageWidth);
        _strips[index]->setY(_compact ? 0 : double(index) * (_stripHeight - STRIP_OVERLAP));
        _container->addChild(_strips[index]);
    }
    const double stripY = _compact ? 0 : double(index) * (_stripHeight - STRIP_OVERLAP);
    // Compact bars share the strip with a gap of 6 before, between and after them. For a page 494
    // wide each bar gets (494 - 18) / 2 = 238, and the second starts 244 right of the first. In
    // the standard layout a bar takes its whole strip less 20 at each side.
    const double barWidth = _compact ? (_pageWidth - 3 * COMPACT_GAP) / 2 : _pageWidth - 2 * BAR_SIDE;
    const double barX =
        _compact ? left + COMPACT_GAP + double(index) * (barWidth + COMPACT_GAP) : left + BAR_SIDE;
    _bars[index] = std::make_unique<ButtonProgress>(_container, uint32_t(std::max(1.0, barWidth)),
                                                    uint32_t(ButtonProgress::BAR_HEIGHT));
    _bars[index]->initUI();
    _bars[index]->setX(uint32_t(barX));
    // Centred on the strip. A bar taller than the strip could come out negative, which must not be
    // converted to an unsigned number, hence the floor of 0.
    _bars[index]->setY(uint32_t(std::max(0.0, stripY + (_stripHeight - _bars[index]->height()) / 2)));
    _bars[index]->cannelHandler = [this, index] { onCancel(index); };
    _bars[index]->addHandler = [this, index] { onSpeedUp(index); };
}

// Bar and strip are tested apart, because in the compact layout the second bar has no strip of its
// own. Calling it for an empty slot does nothing.
void BarbackSkin::removeBar(size_t index) {
    if (_bars[index]) {
        _bars[index]->hide();
        _bars[index]->dispose();
        _bars[index].reset();
    }
    if (_strips[index]) {
        _strips[index]->removeFromParent();
        _strips[index]->dispose();
        _strips[index].reset();
    }
}

void BarbackSkin::layoutForBars(size_t count) {
    // Recorded even before the tabs exist, so `barsShown` follows the last call.
    _shown = count;
    if (!_tabs) return;
    if (_compact) {
        // The pages move under the one strip; the tabs stay in their corner.
        _tabs->movePageTo(COMPACT_GAP, count == 0 ? 0 : _stripHeight);
        // One bar or two cost the same height here, as they stand side by side.
        const double pageHeight = std::max(1.0, _fullPageHeight - (count == 0 ? 0 : _stripHeight));
        _normal->setHeight(pageHeight);
        _tactical->setHeight(pageHeight);
        return;
    }
    // One strip pushes the tabs down a strip; two, two strips less their overlap.
    const double top = count == 0 ? 0 : count == 1 ? _stripHeight : 2 * _stripHeight - STRIP_OVERLAP;
    _tabs->setY(top);
    // The pages give up full strips although the tabs move down less. With strips of 40 and two
    // bars the tabs drop by 70 and the pages shrink by 80, which leaves 10 free at the bottom.
    const double lost = double(std::min<size_t>(count, MAX_BARS)) * _stripHeight;
    const double pageHeight = std::max(1.0, _fullPageHeight - lost);
    _normal->setHeight(pageHeight);
    _tactical->setHeight(pageHeight);
}

void BarbackSkin::showProgress(size_t count, const std::vector<std::shared_ptr<const TimeQueueVo>>& jobs) {
    if (!_container) return;
    // The smallest of the three keeps the index inside both the list and the bar slots: three jobs
    // still give two bars.
    const size_t shown = std::min({count, jobs.size(), MAX_BARS});
    if (shown == 0) {
        onOverHandler();
        return;
    }
    // Runs over every slot and not just the filled ones, so a bar left from an earlier call with
    // more jobs is removed.
    for (size_t i = 0; i < MAX_BARS; ++i) {
        if (i >= shown || !jobs[i]) {
            removeBar(i);
            continue;
        }
        ensureBar(i);
        _bars[i]->show(jobs[i]);
        if (const auto& bar = _bars[i]->timeProgress())
            bar->setTrunWords(std::vector<std::string>{
                // `data1` is the army type and `data2` the number in training, so 50 of a type
                // read as its name followed by " x 50". The second text is the fixed word set.
                ArmyType::getArmyNameByType(jobs[i]->data1) + " x " + std::to_string(jobs[i]->data2),
                TypeTexts::word("barBackSkin.des1")});
    }
    layoutForBars(shown);
}

void BarbackSkin::onOverHandler() {
    for (size_t i = 0; i < MAX_BARS; ++i) removeBar(i);
    layoutForBars(0);
}

// Numbers are packed as doubles. `isTreat` is stated outright, since the disband page, which reads
// the same key, takes true when it is missing.
void BarbackSkin::onTileTap(uint32_t armyId) {
    engine::RenderParams params{{"width", double(containerViewWidth())},
                                {"height", POPUP_HEIGHT},
                                {"layout", std::string("bottom")},
                                {"armyId", double(armyId)},
                                {"maxNum", double(CityLogic::getTrainingArmyNum())},
                                {"isTreat", false},
                                {"backTouchable", true}};
    Suspend::showRender<BarbackSummonPage>(params);
}

void BarbackSkin::onCancel(size_t bar) {
    if (bar >= MAX_BARS || !_bars[bar] || !_bars[bar]->timeVo()) return;
    // The id is copied and the button held weakly because the bar may be gone by the time the
    // question is answered. The answer then still names the job that was asked about, and the
    // cool-down is skipped if the button no longer exists.
    const UInt64 id = _bars[bar]->timeVo()->id;
    std::weak_ptr<engine::JButton> button = _bars[bar]->cannelBtn();
    engine::JAlert::show(TypeTexts::word("alert.title.warning"), TypeTexts::word("barBackSkin.cannel"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [id, button](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::OK) return;
                             TimeQueueNetLogic::getInstance().requestRemoveQueue(id);
                             // The bar stays until the job goes: the answer releases the button.
                             if (auto held = button.lock())
                                 engine::ButtonCoolDownManager::getInstatnce().coolDown(*held, CdFlag::TIME);
                         });
}

void BarbackSkin::onSpeedUp(size_t bar) {
    if (bar >= MAX_BARS || !_bars[bar] || !_bars[bar]->timeVo()) return;
    BuildingPanelOpeners::openSpeedUpItems(_bars[bar]->timeVo()->id, SPEED_UP_SORT);
}

void BarbackSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::BARRACKS_PAGE, 0);
}

void BarbackSkin::dispose() {
    // The registration and the tap listener go first, so neither a refresh nor a tap reaches a
    // view that is half taken down. The bars follow while the container they were built on is
    // still there, and the base comes last.
    _registration.reset();
    _tapListener.reset();
    for (size_t i = 0; i < MAX_BARS; ++i) removeBar(i);
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _normal.reset();
    _tactical.reset();
    _tabButtons = {};
    BuildingBaseSkin::dispose();
}

}  // namespace game
