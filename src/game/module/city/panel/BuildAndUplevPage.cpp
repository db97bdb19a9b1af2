/*
 * Stacks the award grid, the requirement list and the queue notice in a scrolling page and keeps
 * them up to date. A new level row and the once-a-second tick run the same three steps: refresh
 * the requirements, lay out, then report through the callback. The order matters, because the
 * layout uses the list's new height and the report reads the refreshed rows. The grid is filled
 * only when a row is set, not on the tick.
 */
#include "game/module/city/panel/BuildAndUplevPage.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/TimeQueueType.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevAwardGrid.h"
#include "game/module/city/panel/BuildAndUplevList.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double RIBBON_WIDTH = 220;
constexpr double RIBBON_HEIGHT = 40;
constexpr double RIBBON_TEXT_SIZE = 22;
constexpr double CELL_WIDTH = 250;
constexpr double GAP_Y = 5;
constexpr double FRAME_PADDING = 8;
constexpr double SECTION_GAP = 10;
constexpr double NOTICE_HEIGHT = 60;

std::shared_ptr<engine::JTextField> ribbonText(double width, const std::string& text) {
    auto field = std::make_shared<engine::JTextField>(width, RIBBON_HEIGHT, text, 0xFFE27A, true);
    field->setFontSize(RIBBON_TEXT_SIZE);
    return field;
}

}  // namespace

BuildAndUplevPage::BuildAndUplevPage(double width, double height, Check callback)
    : engine::JScrollContainer(width, height), _width(width), _callback(std::move(callback)) {
    const double ribbonX = (width - RIBBON_WIDTH) / 2;
    _awardRibbon = engine::SkinAssets::s9("s9_titleBg", RIBBON_WIDTH, RIBBON_HEIGHT);
    _awardRibbon->setX(ribbonX);
    addChild(_awardRibbon);
    _awardTitle = ribbonText(RIBBON_WIDTH, TypeTexts::word("award"));
    _awardTitle->setX(ribbonX);
    addChild(_awardTitle);
    // Starts as bare padding; layout() stretches it around the grid.
    _awardFrame = engine::SkinAssets::s9("s9_FrameRect", width, 2 * FRAME_PADDING);
    _awardFrame->setY(RIBBON_HEIGHT + GAP_Y);
    addChild(_awardFrame);
    _costRibbon = engine::SkinAssets::s9("s9_titleBg", RIBBON_WIDTH, RIBBON_HEIGHT);
    _costRibbon->setX(ribbonX);
    addChild(_costRibbon);
    _costTitle = ribbonText(RIBBON_WIDTH, TypeTexts::word("cost"));
    _costTitle->setX(ribbonX);
    addChild(_costTitle);
    _list = std::make_shared<BuildAndUplevList>(width);
    addChild(_list);
    _queueNotice = std::make_shared<engine::JTextField>(width, NOTICE_HEIGHT, "", 0xFF6A4D);
    _queueNotice->setFontSize(RIBBON_TEXT_SIZE);
    _queueNotice->setVisible(false);
    addChild(_queueNotice);
}

BuildAndUplevPage::~BuildAndUplevPage() = default;

// A type of 0 is an unused slot and is skipped, so a row with no prerequisites gives true.
bool BuildAndUplevPage::prerequisitesMet(const BuildUplevCfgVo& row) {
    const std::pair<uint32_t, uint32_t> prerequisites[] = {{row.prebuildtype1, row.prebuildlev1},
                                                           {row.prebuildtype2, row.prebuildlev2},
                                                           {row.prebuildtype3, row.prebuildlev3}};
    for (const auto& [type, level] : prerequisites)
        if (type != 0 && !CityLogic::isHaveBuild(type, level)) return false;
    return true;
}

void BuildAndUplevPage::setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row) {
    _staticVo = row;
    // Done here and not in the constructor, because shared_from_this needs an owning shared_ptr
    // that does not exist yet there. The flag keeps the page from being added twice, and stays
    // false without a juggler so that the next row tries again.
    if (!_onClock) {
        if (auto juggler = engine::StageConstants::frameJuggler()) {
            juggler->add(std::static_pointer_cast<BuildAndUplevPage>(shared_from_this()));
            _onClock = true;
        }
    }
    if (!_grid) {
        // Two cells share the width with three equal gaps: 560 wide gives (560 - 500) / 3 = 20.
        // Below 500 the gap stays at 0 instead of turning negative.
        const double gapX = std::max(0.0, (_width - 2 * CELL_WIDTH) / 3);
        _grid = std::make_shared<BuildAndUplevAwardGrid>(
            CELL_WIDTH, gapX, GAP_Y, std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()),
            gapX, _awardFrame->y() + FRAME_PADDING);
    }
    _grid->setStaticVo(row);
    prerequisitesAndCosts();
    layout();
    queueAndAnswer();
}

void BuildAndUplevPage::advanceTime(double seconds) {
    _passTiem += seconds;
    if (_passTiem < 1) return;
    _passTiem = 0;
    prerequisitesAndCosts();
    layout();
    queueAndAnswer();
}

void BuildAndUplevPage::prerequisitesAndCosts() {
    if (!_staticVo || !_list) return;
    _met = prerequisitesMet(*_staticVo);
    const std::string title = TypeTexts::word(_met ? "cost" : "conditionNo");
    // Written only when it changes, as this runs every second and the title seldom differs.
    if (_costTitle->text() != title) _costTitle->setText(title);
    // The flag goes first, since setStaticVo picks the keys by it.
    _list->setIsConOk(_met);
    _list->setStaticVo(_staticVo);
}

// Places everything from the top down, each part below the height of the one before. With a grid
// 100 high the frame is at 45 and 116 high, so the ribbon lands at 171 and the list at 216; a list
// 192 high puts the notice at 418.
void BuildAndUplevPage::layout() {
    if (!_list) return;
    const double gridHeight = _grid ? _grid->height() : 0;
    _awardFrame->setHeight(gridHeight + 2 * FRAME_PADDING);
    double y = _awardFrame->y() + _awardFrame->height() + SECTION_GAP;
    _costRibbon->setY(y);
    _costTitle->setY(y);
    y += RIBBON_HEIGHT + GAP_Y;
    _list->setY(y);
    y += _list->maxVisibleHeight() + SECTION_GAP;
    _queueNotice->setY(y);
}

void BuildAndUplevPage::queueAndAnswer() {
    if (!_staticVo) return;
    const uint32_t allowed = VIPLogic::getInstance().getTimeQueueNum(TimeQueueType::BUILDING);
    const TimeQueueData& queues = TimeQueueData::getInstance();
    const bool full = queues.getQBTAC(TimeQueueType::BUILDING, allowed);
    if (full) {
        // Stays 0 when no job is found, and a job already past its end counts as 0, not as a
        // negative time.
        int64_t left = 0;
        if (auto job = queues.getTimelastByType(TimeQueueType::BUILDING))
            left = std::max<int64_t>(0, job->remainingTime(TimeQueueVo::now()));
        _queueNotice->setText(TypeTexts::word("buildQueueFull") + "\n" + TypeTexts::word("leftTime") +
                              TimeUtils::convertStringToDate2(left));
    }
    _queueNotice->setVisible(full);
    // Sent on every pass, changed or not. The list reports its costs as covered while it shows
    // only prerequisites, so the third value means something only when the second is true.
    if (_callback) _callback(!full, _met, _list->isReOk());
}

// Leaves the clock first so that no tick reaches a page without its parts. The callback is cleared
// because it points into the view that owns the page. Once `_list` is empty, the refresh and
// layout steps return early.
void BuildAndUplevPage::dispose() {
    if (_onClock) {
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(this);
        _onClock = false;
    }
    _callback = {};
    if (_grid) _grid->dispose();
    _grid.reset();
    _list.reset();
    _awardRibbon.reset();
    _awardTitle.reset();
    _awardFrame.reset();
    _costRibbon.reset();
    _costTitle.reset();
    _queueNotice.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
