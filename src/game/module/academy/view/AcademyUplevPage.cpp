/*
 * Builds the scrolling body of the research panel and keeps it current. The first level row
 * creates the award cells and, if they need it, a taller frame. Each evaluation, one when a row is
 * set and then about one a second on the frame juggler, refreshes the ribbon, the list and the
 * queue notice, places them again and hands the result to the callback. Disposal leaves the
 * juggler before the callback and the children are dropped.
 */
#include "game/module/academy/view/AcademyUplevPage.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/academy/view/AcademyUplevAwardItem.h"
#include "game/module/academy/view/AcademyUplevList.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double RIBBON_HEIGHT = 40;
constexpr double TEXT_SIZE = 22;
constexpr double LINE_GAP = 5;
constexpr double FRAME_GROWTH = 13;
constexpr double FRAME_MIN_HEIGHT = 70;
constexpr double SECTION_GAP = 10;
constexpr double NOTICE_GAP = 20;
constexpr double NOTICE_HEIGHT = 60;

std::shared_ptr<engine::JTextField> ribbon(double width, const std::string& text) {
    auto field = std::make_shared<engine::JTextField>(width, RIBBON_HEIGHT, text, 0xFFE27A, true);
    field->setFontSize(TEXT_SIZE);
    return field;
}

}  // namespace

// The cost ribbon, the list and the notice get no y here: layout() places them after an
// evaluation, when the heights of the frame and the list are known.
AcademyUplevPage::AcademyUplevPage(double width, double height, Callback callback)
    : engine::JScrollContainer(width, height), _width(width), _callback(std::move(callback)) {
    _awardTitle = ribbon(width, TypeTexts::word("award"));
    addChild(_awardTitle);
    _awardFrame = engine::SkinAssets::s9("s9_FrameRect", width, FRAME_MIN_HEIGHT);
    _awardFrame->setY(RIBBON_HEIGHT + LINE_GAP);
    addChild(_awardFrame);
    _costTitle = ribbon(width, TypeTexts::word("cost"));
    addChild(_costTitle);
    _list = std::make_shared<AcademyUplevList>(width);
    addChild(_list);
    _queueNotice = std::make_shared<engine::JTextField>(width, NOTICE_HEIGHT, "", 0xFF6A4D);
    _queueNotice->setFontSize(TEXT_SIZE);
    _queueNotice->setVisible(false);
    addChild(_queueNotice);
}

AcademyUplevPage::~AcademyUplevPage() = default;

void AcademyUplevPage::setStaticVo(const std::shared_ptr<const TechTreeUplevCfgVo>& row) {
    // The award cells are built only if no row was held before; replacing one row by another keeps
    // the existing cells.
    const bool first = !_staticVo;
    _staticVo = row;
    if (!row) return;
    if (first) addAwards(*row);
    if (!_onClock)
        if (auto juggler = engine::StageConstants::frameJuggler()) {
            // shared_from_this works only once a shared_ptr owns the page, so this cannot move
            // into the constructor. _onClock prevents joining twice, and without a juggler the
            // next row tries again.
            juggler->add(std::static_pointer_cast<AcademyUplevPage>(shared_from_this()));
            _onClock = true;
        }
    evaluate();
}

void AcademyUplevPage::addAwards(const TechTreeUplevCfgVo& row) {
    struct Award {
        std::string text, icon;
    };
    std::vector<Award> list;
    // A value of 0 gives no cell and the others close up: without an effect, experience takes the
    // first place.
    if (row.effecttype != 0)
        list.push_back(
            {BuildEffectType::getEffectTypeDes(row.effecttype, row.effectvalue), "pic/studydefault.img"});
    if (row.awardexp != 0)
        list.push_back(
            {TypeTexts::word("resource.exp") + ":+" + std::to_string(row.awardexp), "hero/heroExp.img"});
    if (row.awardscore != 0)
        list.push_back(
            {TypeTexts::word("resource.score") + ":+" + std::to_string(row.awardscore), "pic/power.img"});
    // Three gaps, left, middle and right, leave two equal cells: a width of 430 gives (430 - 30) /
    // 2 = 200.
    const double cell = (_width - 3 * SECTION_GAP) / 2;
    for (size_t i = 0; i < list.size(); ++i) {
        auto item = std::make_shared<AcademyUplevAwardItem>(cell, list[i].text, list[i].icon);
        // With cells of 200, index 0 stands at x 10, index 1 at 220, and index 2 at 10 again, one
        // line lower.
        item->setX(SECTION_GAP + double(i % 2) * (cell + SECTION_GAP));
        item->setY(_awardFrame->y() + LINE_GAP + double(i / 2) * (AcademyUplevAwardItem::HEIGHT + LINE_GAP));
        addChild(item);
        _awards.push_back(item);
    }
    // Rounds up, so 3 awards take (3 + 1) / 2 = 2 lines. The height below counts gaps between
    // lines only, and no awards give 0, which leaves the frame at its minimum.
    const size_t lines = (list.size() + 1) / 2;
    const double gridHeight =
        lines == 0 ? 0 : double(lines) * (AcademyUplevAwardItem::HEIGHT + LINE_GAP) - LINE_GAP;
    // A grid taller than the frame grows it; what stands below moves down with it.
    if (gridHeight > _awardFrame->height()) _awardFrame->setHeight(gridHeight + FRAME_GROWTH);
}

void AcademyUplevPage::advanceTime(double seconds) {
    _passTime += seconds;
    if (_passTime < 1) return;
    // Starts again from zero and does not carry the rest: a step of 1.4 seconds drops 0.4, and one
    // long frame brings a single evaluation.
    _passTime = 0;
    evaluate();
}

void AcademyUplevPage::evaluate() {
    if (!_staticVo || !_list) return;
    _evaluation = AcademyUplevLogic::evaluate(*_staticVo, false);
    const std::string title = TypeTexts::word(_evaluation.conditionsMet ? "cost" : "conditionNo");
    if (_costTitle->text() != title) _costTitle->setText(title);
    _list->setRows(_evaluation.rows, *_staticVo);
    if (_evaluation.queueFull) {
        // Stays 0 when no research job is found; a job past its end also shows 0, not a negative
        // time.
        int64_t left = 0;
        if (auto job = TimeQueueData::getInstance().getTimelastByType(AcademyUplevLogic::RESEARCH_QUEUE))
            left = std::max<int64_t>(0, job->remainingTime(TimeQueueVo::now()));
        _queueNotice->setText(TypeTexts::word("techQueueFull") + "\n" + TypeTexts::word("leftTime") +
                              TimeUtils::convertStringToDate2(left));
    }
    _queueNotice->setVisible(_evaluation.queueFull);
    // Runs after setRows because the notice is placed by the list's height. The callback follows
    // last, so the panel is told when the page is already up to date.
    layout();
    if (_callback) _callback(_evaluation);
}

void AcademyUplevPage::layout() {
    // With the frame at its minimum the ribbon stands at 45 + 70 + 10 = 125 and the list at 125 +
    // 40 + 5 = 170.
    double y = _awardFrame->y() + _awardFrame->height() + SECTION_GAP;
    _costTitle->setY(y);
    y += RIBBON_HEIGHT + LINE_GAP;
    _list->setY(y);
    _queueNotice->setY(y + _list->maxVisibleHeight() + NOTICE_GAP);
}

void AcademyUplevPage::dispose() {
    if (_onClock) {
        // Leaves the clock first, so no evaluation is started while the children below are being
        // released.
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(this);
        _onClock = false;
    }
    _callback = {};
    for (const auto& award : _awards) award->dispose();
    _awards.clear();
    _list.reset();
    _awardTitle.reset();
    _awardFrame.reset();
    _costTitle.reset();
    _queueNotice.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
