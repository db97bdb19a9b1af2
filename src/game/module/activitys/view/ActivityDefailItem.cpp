/*
 * Builds the scrolling body of one activity from three groups of parts: fixed ones made in the
 * constructor, detail ones rebuilt by updateDefail, and alliance ones that buildAlliance makes
 * once. The constructor registers the object last and tries the stored detail at once; later news
 * comes in through updateDefail and updateRank. After each change place() stacks the groups in
 * that order, while onTick only rewrites the countdown. An alliance ranking that comes before the
 * first detail is remembered and built together with it.
 */
#include "game/module/activitys/view/ActivityDefailItem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/Activity_taskVo.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleColor.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/module/activitys/view/AcitivityAliianceRankPage.h"
#include "game/module/activitys/view/ActivityAliianceThree.h"
#include "game/module/activitys/view/ActivityDefailListPage.h"
#include "game/module/activitys/view/ActivityPointItem.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "game/module/activitys/view/ActivityStageBar.h"
#include "game/module/activitys/view/CurtainsPage.h"
#include "game/module/activitys/view/FirstActivityAwardPage.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

std::string word(const std::string& key) {
    return TypeTexts::word("activity.activityDefailItem." + key);
}

// Null when the tables are not loaded or hold no row of this type, so callers have to check; with
// several matching rows the first one counts.
std::shared_ptr<const activitiesvo> activityRow(uint32_t type) {
    auto tables = MyStaticData::current();
    if (!tables) return nullptr;
    for (const auto& entry : tables->activities)
        if (entry.row && uint32_t(entry.row->type) == type) return entry.row;
    return nullptr;
}

// A type without a case of its own falls back to the world activity text; 1005 does so here,
// although stageKey has a separate text for it.
std::string kindKey(uint32_t type) {
    switch (type) {
        case 1002:
            return "des1";
        case 1003:
            return "des11";
        case 1004:
            return "allianceActivity";
        default:
            return "worldActivity";
    }
}

std::string stageKey(uint32_t type) {
    switch (type) {
        case 1002:
            return "des5";
        case 1003:
            return "des6";
        case 1004:
            return "des7";
        case 1005:
            return "des8";
        default:
            return "des4";
    }
}

// A text that wraps and grows downwards.
std::shared_ptr<engine::JTextField> paragraph(double width, const std::string& value,
                                              uint32_t color = ActivityRowParts::WHITE) {
    // The 30 is only a starting height: the field grows with its wrapped text, and place() reads
    // the resulting height to position the part below it.
    auto field = ActivityRowParts::text(width, 30, 18, color, rt::HAlign::Left, value);
    field->setAutoSize(rt::AutoSize::Vertical);
    return field;
}

std::shared_ptr<TitleColor> coloured(const std::string& skin, double width, const std::string& value) {
    auto title = std::make_shared<TitleColor>(skin, false);
    title->setWidth(width);
    title->setText(value);
    // Centred across the whole ribbon.
    title->txt()->setX(0);
    title->txt()->setY(0);
    title->txt()->setWidth(width);
    title->txt()->setHeight(title->height());
    title->txt()->setHAlign(rt::HAlign::Center);
    title->txt()->setVAlign(rt::VAlign::Center);
    title->setTouchable(false);
    return title;
}

}  // namespace

ActivityDefailItem::ActivityDefailItem(uint32_t width, uint32_t height, uint32_t type)
    : JScrollContainer(width, height), _type(type), _width(width) {
    auto header = std::make_shared<CurtainsPage>(_width);
    // The text is as high as the header, but at least 40, so a low header still leaves room for
    // the 24 point line.
    _kind = ActivityRowParts::text(_width, std::max(40.0, header->height()), 24, ActivityRowParts::WHITE,
                                   rt::HAlign::Center);
    header->addChild(_kind);
    _fixed.push_back(header);
    auto box = std::make_shared<rt::Sprite>();
    box->addChild(std::make_shared<TitleYellow>(_width, 100));
    auto row = activityRow(type);
    if (row) {
        auto icon = engine::JUnit::create<engine::JIcon>();
        icon->setWidth(80);
        icon->setHeight(80);
        icon->setX(10);
        icon->setY(10);
        icon->setTouchable(false);
        // A catalog "x" with icon 12 gives "x/12.img". Without a resource pool the icon keeps its
        // place but gets no address.
        if (engine::Pools::resource) icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
        box->addChild(icon);
    }
    _timer = ActivityRowParts::text(_width / 2 - 80, 80, 18, ActivityRowParts::DARK_BROWN, rt::HAlign::Left,
                                    word("des2") + "\n");
    _timer->setX(100);
    _timer->setY(10);
    box->addChild(_timer);
    _points = ActivityRowParts::text(_width / 2 - 40, 80, 18, ActivityRowParts::DARK_BROWN, rt::HAlign::Left,
                                     word("des3") + "\n");
    _points->setX(_width / 2 + 20);
    _points->setY(10);
    box->addChild(_points);
    _fixed.push_back(box);
    // Without a table row the body ends here with its header and time box. _bar stays null and the
    // registration inactive, and the checks at the top of updateDefail and updateRank then keep
    // both from touching the parts that were not made.
    if (!row) {
        place();
        return;
    }
    _fixed.push_back(paragraph(_width, TypeTexts::dbName(row->des1)));
    auto stage = std::make_shared<rt::Sprite>();
    auto stageTitle = ActivityRowParts::text(_width, 30, 18, ActivityRowParts::WHITE, rt::HAlign::Left,
                                             word(stageKey(type)));
    stage->addChild(stageTitle);
    _bar = std::make_shared<ActivityStageBar>(_width);
    _bar->setY(36);
    stage->addChild(_bar);
    _fixed.push_back(stage);
    _fixed.push_back(coloured("img_titleRed", _width, word("des9")));
    _fixed.push_back(paragraph(_width, word("des10")));
    // Placed before the detail is tried, because updateDefail returns early when none is stored
    // yet and the fixed parts must show even so.
    place();
    // Registration comes after every fixed part exists, since an active registration is what lets
    // updateDefail use _kind, _points and _bar.
    _registration = InterFaceRegistration(this);
    updateDefail();
}

// The stored detail may belong to another activity, so its type is compared before this body uses
// it.
bool ActivityDefailItem::ownDetail() const {
    const auto& detail = ActivityData::getInstance().getActivityDefail();
    return detail && detail->nActivityType == _type;
}

void ActivityDefailItem::updateDefail() {
    if (!_registration.active() || !ownDetail()) return;
    // Copied rather than bound by reference, so a change of the store's own handle during the
    // rebuild cannot swap the detail halfway.
    const auto detail = ActivityData::getInstance().getActivityDefail();
    // The old parts have to go first, otherwise they would stay on screen and be stacked again
    // above the new ones.
    clearDetail();
    _kind->setText(word(kindKey(_type)));
    _points->setText(word("des3") + "\n" + detail->i64ReachPower.toString());
    _bar->show(detail->nLevPoint, detail->i64ReachPower.value());
    // Looked up afresh, so the texts come from the tables loaded now; if the row is gone, only the
    // two paragraphs are left out.
    auto row = activityRow(_type);
    if (auto tables = MyStaticData::current()) {
        // Rows follow the order of the table, not that of sTaskType, and a type named twice adds
        // nothing. With sTaskType {5, 2} and table rows of types 2, 5 and 7, the body shows 2 and
        // then 5.
        for (const auto& entry : tables->activity_task) {
            if (!entry.row) continue;
            bool named = false;
            for (uint32_t taskType : detail->sTaskType)
                named = named || taskType == uint32_t(entry.row->type);
            if (!named) continue;
            auto point = std::make_shared<ActivityPointItem>(int(_width));
            point->setdata(*entry.row, *detail);
            _pointRows.push_back(point);
            _detail.push_back(point);
        }
    }
    _detail.push_back(coloured("img_titleGreen", _width, word("des12")));
    for (size_t i = 0; i < detail->nLevAwardID.size(); ++i) {
        // A zero id means no block, yet i still counts the stage: ids {11, 0, 13} give blocks
        // headed 1 and 3. The same i indexes nLevPoint, which therefore needs an entry for each
        // stage that has a reward.
        if (detail->nLevAwardID[i] == 0) continue;
        auto block = engine::ViewBaseSkin::create<ActivityDefailListPage>(_width, 0.0);
        // Filled before place() runs, because the number of awards decides the block's height.
        block->updateData(int(i), int(detail->nLevAwardID[i]), int(detail->nLevPoint[i]));
        _stageBlocks.push_back(block);
        _detail.push_back(block);
    }
    if (row) _detail.push_back(paragraph(_width, TypeTexts::dbName(row->des2)));
    _detail.push_back(coloured("img_titleRed", _width, word("des13")));
    if (row) _detail.push_back(paragraph(_width, TypeTexts::dbName(row->des3)));
    _firstAward = std::make_shared<FirstActivityAwardPage>(_width, detail->idPrizeBegin);
    _detail.push_back(_firstAward);
    // This method runs for every new detail, so the flag keeps a second clock listener from being
    // added. Without a dispatcher it stays false and the next detail tries again.
    if (auto bus = engine::Pools::eventDispatcher; bus && !_listening) {
        _listening = true;
        _clock = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
    }
    // Run once by hand, so the countdown shows at once instead of after the next second.
    onTick();
    // Built before place(), so a ranking that came early is laid out in the same pass.
    if (_threeWaiting) buildAlliance();
    place();
}

void ActivityDefailItem::updateRank(int32_t action) {
    if (!_registration.active()) return;
    if (action == 3) {
        if (!_alliance.empty()) return;
        // _firstAward is the last part a detail makes, so null means that no detail is shown yet.
        // The request is then only noted, and updateDefail carries it out.
        if (!_firstAward) {
            _threeWaiting = true;
            return;
        }
        buildAlliance();
        place();
    } else if (action == 2) {
        // Each tap asks again; the answers to taps made before the first came show in its dialog: a
        // second one stacked under it would show empty rows once the top one, closing, forgot the ranking.
        if (auto open = engine::JAlert::getAlertById(AcitivityAliianceRankPage::RENDER_ID)) {
            // If the open dialog holds another kind of renderer, nothing is refreshed, but no
            // second dialog is opened either.
            if (auto shown = std::dynamic_pointer_cast<AcitivityAliianceRankPage>(open->itemRender()))
                shown->refresh();
            return;
        }
        // A dialog that cannot be built is logged and goes no further, so the caller that passes
        // on the ranking carries on.
        try {
            engine::JAlert::showRender<AcitivityAliianceRankPage>(
                engine::RenderParams{{"title", word("des14")}, {"renderHeight", 45}});
        } catch (const std::exception& e) {
            rt::traceErrorf("activity: the alliance ranking is not shown: {}", e.what());
        }
    }
}

void ActivityDefailItem::buildAlliance() {
    _threeWaiting = false;
    if (!_alliance.empty()) return;
    _alliance.push_back(coloured("img_titleRed", _width, word("des14")));
    auto rows = std::make_shared<rt::Sprite>();
    const auto& three = ActivityData::getInstance().AllianceTreerankdata;
    const size_t count = three ? three->vos.size() : 0;
    // Three lines give a background of three row heights; with no lines it is kept at 1, so the
    // image is never asked for a height of zero.
    rows->addChild(engine::SkinAssets::s9("s9_bgNongchangshuju", _width,
                                          std::max(1.0, double(count) * ActivityAliianceThree::HEIGHT)));
    double y = 0;
    if (three)
        for (const auto& line : three->vos) {
            if (!line) continue;
            auto entry = std::make_shared<ActivityAliianceThree>(_width);
            entry->setData(*line);
            entry->setY(y);
            rows->addChild(entry);
            _allianceRows.push_back(entry);
            y += ActivityAliianceThree::HEIGHT;
        }
    _alliance.push_back(rows);
    auto holder = std::make_shared<rt::Sprite>();
    _allianceButton = std::make_shared<GreenButton>(word("des15"), 250, 60);
    _allianceButton->setName(ALLIANCE_RANKING);
    _allianceButton->setX((_width - 250) / 2);
    holder->addChild(_allianceButton);
    // The type is copied into the handler, which thus needs nothing from this object. The answer
    // to the query arrives later as updateRank(2).
    const uint32_t type = _type;
    _allianceTap = _allianceButton->addEventListener(
        rt::PackButton::TRIGGERED, [type](rt::Event&) { ActivityNetLogic::queryActivityAllianceRank(type); });
    _alliance.push_back(holder);
}

// Can be called again at any time: only parts not yet in the view port are added, while every
// position is computed anew from the top. Parts 40 and 100 high put the next one at 170: 0, then 0
// + 40 + 15 = 55, then 55 + 100 + 15. A detail that grows or shrinks thus moves the alliance group
// with it.
void ActivityDefailItem::place() {
    double y = 0;
    for (auto* parts : {&_fixed, &_detail, &_alliance})
        for (const auto& part : *parts) {
            if (part->parent() != viewPort().get()) addChild(part);
            part->setY(y);
            y += part->height() + GAP;
        }
}

void ActivityDefailItem::onTick() {
    auto window = ActivityData::getInstance().getActiviTime(_type);
    if (!window || !_timer) return;
    const uint32_t now = ActivityLogic::serverSeconds();
    // The comparison comes before the subtraction because both values are unsigned and a moment
    // already past would wrap to a huge number; it gives 0 instead. With now at 910 and the target
    // at 1000, showTime gets 90000.
    const auto left = [now](uint32_t to) {
        return "\n" + engine::TimerUtils::showTime(to > now ? double(to - now) * 1000 : 0);
    };
    // Only a running activity counts down to its end; the two phases before it count down to the
    // start, and an ended one shows no time.
    switch (ActivityLogic::phaseAt(*window, now)) {
        case ActivityLogic::Phase::Ended:
            _timer->setText(word("des16"));
            break;
        case ActivityLogic::Phase::Running:
            _timer->setText(word("des17") + left(window->nEndTime));
            break;
        case ActivityLogic::Phase::Preparing:
            _timer->setText(word("des18") + left(window->nStartTime));
            break;
        case ActivityLogic::Phase::Upcoming:
            _timer->setText(word("des19") + left(window->nStartTime));
            break;
    }
}

// The typed lists and _firstAward are second handles to parts in _detail, so they are dropped
// together with them. A null _firstAward also tells updateRank that no detail is shown.
void ActivityDefailItem::clearDetail() {
    for (auto& part : _detail) part->removeFromParent(true);
    _detail.clear();
    _pointRows.clear();
    _stageBlocks.clear();
    _firstAward.reset();
}

void ActivityDefailItem::dispose() {
    if (isDisposed()) return;
    ActivityData::getInstance().clearActivityDefail();
    // The clock, the tap and the registration go before the parts, so no tick, tap or new detail
    // can reach the body while it is being taken down. The clock handler holds a bare this and
    // must not outlive the object.
    _clock.reset();
    _listening = false;
    _allianceTap.reset();
    _registration.reset();
    clearDetail();
    for (auto* parts : {&_fixed, &_alliance}) {
        for (auto& part : *parts) part->removeFromParent(true);
        parts->clear();
    }
    _allianceRows.clear();
    _allianceButton.reset();
    _bar.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
