/*
 * Shows what the watchtower knows of one incoming march, with rows chosen by tower level, march
 * kind and general. The constructor turns the store position into a march id and builds the title
 * and hidden rows from the stored march. When the detail reply for the same id arrives,
 * updateWatchTower fills in general, troops and research, shows the rows and lays them out again.
 * A one-second event moves the arrival bar until the march is due, and the strike-back button
 * hands the march's origin to the army chooser.
 */
#include "game/module/watchTower/view/WatchTowerDetailPage.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "game/module/watchTower/logic/WatchTowerLogic.h"
#include "game/module/watchTower/view/WatchTowerDetailMediator.h"
#include "game/module/watchTower/view/WatchTowerMediator.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"
#include "game/utils/NumbUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

using Row = WatchTowerDetailPage::Row;

// Which rows a tower level reveals, in the order they stand.
struct RowRule {
    Row row;
    // The lowest tower level that shows the row.
    uint32_t fromLevel;
    // True for rows shown only when the march is of the occupy kind.
    bool attackOnly;
    // True for rows left out when the march has no leading general.
    bool needsGeneral;
    // The text key of the label; an empty one makes a row with neither label nor content field.
    const char* label;
};

// The order here is the order on screen. At level 9 a march that is not an attack shows name,
// alliance, origin, march type and arrival; an attack at level 13 adds the troop kinds and the
// troop list. The size is set by hand and must match the entries, as a larger one would leave
// zeroed rules with null labels.
constexpr std::array<RowRule, 11> ROWS = {{
    {Row::Name, 5, false, false, "tempWord221"},
    {Row::Alliance, 9, false, false, "tempWord219"},
    {Row::Origin, 5, false, false, "tempWord217"},
    {Row::MarchType, 3, false, false, "tempWord215"},
    {Row::TroopKinds, 11, true, false, "tempWord200"},
    {Row::TroopList, 13, true, false, "tempWord201"},
    {Row::General, 15, true, true, "tempWord197"},
    {Row::GeneralLevel, 17, true, true, "tempWord196"},
    {Row::Researches, 19, true, false, "tempWord199"},
    {Row::Arrival, 7, false, false, "tempWord203"},
    {Row::StrikeBack, 21, true, false, ""},
}};

// Troop counts: none below 15, a fuzzed ten at 15 and 16, exact from 17.
constexpr uint32_t FUZZY_COUNT_LEVEL = 15;
constexpr uint32_t EXACT_COUNT_LEVEL = 17;
// Must equal the level of the Arrival rule above: updateTime uses it to ignore new end times where
// no arrival row exists.
constexpr uint32_t END_TIME_LEVEL = 7;
constexpr int FUZZ = 3;

constexpr double TITLE_LINE_WIDTH = 400;
constexpr double ROWS_GAP = 25;
// Also the offset of the content column, which starts where the label ends.
constexpr double LABEL_WIDTH = 150;
constexpr double TROOP_LINE_WIDTH = 200;
constexpr double TECH_LINE_WIDTH = 320;
constexpr double BAR_NARROWING = 48;
constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 56;
constexpr double ICON_GAP = 10;
constexpr double ICON_SCALE = 0.8;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr uint32_t LABEL_COLOUR = 0xFFE27A;

std::shared_ptr<engine::JTextField> text(double width, const std::string& value, uint32_t colour, bool bold,
                                         rt::HAlign align = rt::HAlign::Left) {
    // The callers subtract margins from the page width, which can go below zero on a narrow page,
    // so at least 1 is kept.
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, width), WatchTowerDetailPage::LINE_HEIGHT,
                                                      value, colour, bold);
    field->setFontSize(19);
    field->setHAlign(align);
    return field;
}

// "id_value" pieces of a detail text; `dropLast` drops the empty text after a final "&".
std::vector<std::pair<uint32_t, std::string>> pieces(const std::string& joined, bool dropLast) {
    std::vector<std::string> parts;
    size_t from = 0;
    // Adds the text after the last "&" too, even when it is empty: "3_1&8_2&" gives "3_1", "8_2"
    // and "".
    for (;;) {
        const size_t at = joined.find('&', from);
        parts.push_back(joined.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    // Research texts end each entry with "&", so their last part is dropped. Troop texts only put
    // it between entries, and dropping there would lose the last troop.
    if (dropLast && !parts.empty()) parts.pop_back();
    std::vector<std::pair<uint32_t, std::string>> out;
    for (const std::string& part : parts) {
        const size_t bar = part.find('_');
        uint32_t id = 0;
        try {
            // Without an underscore substr takes the whole part, so "12" gives id 12 and an empty
            // value; "_5" gives id 0 and "5".
            id = bar == 0 ? 0 : uint32_t(std::stoul(part.substr(0, bar)));
        } catch (const std::exception&) {
            id = 0;  // a piece without a number names nothing: an empty line
        }
        out.emplace_back(id, bar == std::string::npos ? std::string() : part.substr(bar + 1));
    }
    return out;
}

// Gives 0 for a text that stoul rejects, either because it starts with no number or because the
// number is out of range.
uint32_t number(const std::string& value) {
    try {
        return uint32_t(std::stoul(value));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

WatchTowerDetailPage::WatchTowerDetailPage(double width, double height, uint32_t index)
    : engine::JScrollContainer(width, height), _width(width), _index(index) {
    build();
}

WatchTowerDetailPage::~WatchTowerDetailPage() = default;

// Returns null for a row that the rules left out. The pointer leads into _rows, so adding or
// erasing a row makes it invalid.
const WatchTowerDetailPage::RowView* WatchTowerDetailPage::row(Row which) const {
    for (const RowView& view : _rows)
        if (view.row == which) return &view;
    return nullptr;
}

WatchTowerDetailPage::RowView* WatchTowerDetailPage::find(Row which) {
    return const_cast<RowView*>(std::as_const(*this).row(which));
}

// Adds all rows first and takes pointers to them afterwards, since each new row may move the
// vector's storage. The title shows at once, while the rows stay hidden until the detail arrives.
void WatchTowerDetailPage::build() {
    const auto& ids = MarchTowerData::getInstance().ids();
    if (_index < ids.size()) {
        // The position is used only here. Afterwards the page goes by the id, so a store whose
        // order changes cannot switch it to another march.
        _marchId = ids[_index];
        _march = MarchTowerData::getInstance().getVobyI64March(_marchId);
    }
    // A position past the end of the store, or an id without a record, leaves the page without
    // title, rows, clock or registration.
    if (!_march) return;
    // Read once, so the rows and the precision of the troop counts stay at the level the tower had
    // when the page was built.
    _level = WatchTowerSkin::watchTowerLev();
    const MapMarchDataReceiveVo& march = *_march;
    const WatchTowerLogic& logic = WatchTowerLogic::getInstance();
    const std::string typeWord = logic.getTypeName(march.sMarchType);
    _title = text(_width,
                  TypeTexts::word("watchTower.watchDes1") + march.sUserName +
                      TypeTexts::word("watchTower.watchDes2") + typeWord,
                  TEXT_COLOUR, true, rt::HAlign::Center);
    addChild(_title);
    double y = LINE_HEIGHT;
    if (auto line = engine::SkinAssets::image("img_smallline")) {
        line->setWidth(TITLE_LINE_WIDTH);
        line->setX((_width - TITLE_LINE_WIDTH) / 2);
        line->setY(y);
        addChild(line);
        y += line->height();
    }
    _rowsTop = y + ROWS_GAP;
    const bool attack = march.sMarchType == MapMarchType::MARCH_TYPE_OCCUPY;
    for (const RowRule& rule : ROWS) {
        if (_level < rule.fromLevel || (rule.attackOnly && !attack)) continue;
        if (rule.needsGeneral && march.sWarriorType == 0) continue;
        if (rule.row == Row::Alliance && march.nAllianceID == 0) continue;
        addRow(rule.row, rule.label);
    }
    // Contents are set without repeating the level checks, because setContent skips rows that were
    // not added.
    setContent(Row::Name, march.sUserName);
    setContent(Row::Alliance, march.sAllianceAbbr);
    setContent(Row::Origin, TypeTexts::word("Z_KXY") + ":" + std::to_string(march.nServerGroup) + " :" +
                                std::to_string(march.sSourcePosX) + " :" + std::to_string(march.sSourcePosY));
    setContent(Row::MarchType, typeWord);
    if (RowView* type = find(Row::MarchType)) {
        auto icon = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_btn_buff"));
        icon->setScaleX(ICON_SCALE);
        icon->setScaleY(ICON_SCALE);
        // Without the loader (a page drawn on its own) there is nothing to load through.
        if (engine::Pools::resource) icon->setUrl(logic.getTypeUrl(march.sMarchType));
        // The icon follows the type word.
        icon->setX(type->content->x() + type->content->textWidth() + ICON_GAP);
        type->view->addChild(icon);
        // The icon is drawn scaled, so the row grows by its scaled height, but never below one
        // text line.
        type->height = std::max(LINE_HEIGHT, icon->height() * ICON_SCALE);
    }
    if (RowView* arrival = find(Row::Arrival)) {
        // Seconds become milliseconds to match the clock read in tick. The product is made in
        // double, where an integer one could overflow.
        _start = double(march.nStartTime) * 1000;
        _end = double(march.nEndTime) * 1000;
        _bar = std::make_shared<engine::JProgressBar>(
            std::max(1.0, _width - BAR_NARROWING), LINE_HEIGHT,
            engine::SkinAssets::image("img_lianmengbangzhujingyantiao"),
            engine::SkinAssets::image("img_lianmengbangzhujingyantiao_"), "");
        if (const auto& label = _bar->textField()) label->setColor(TEXT_COLOUR);
        // Matches the ratio from arrivalRatio, which runs from 0 to 1.
        _bar->setMaximum(1);
        _bar->setX(ROW_X);
        _bar->setY(LINE_HEIGHT);
        arrival->view->addChild(_bar);
        // One line for the label, one for the bar beneath it, and a gap.
        arrival->height = 2 * LINE_HEIGHT + LINE_GAP;
        // Without an event bus the bar is drawn once by the call below and then stands still.
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { tick(); });
            _ticking = true;
        }
        // Draws the bar now instead of a second later. If the march is already due, this also
        // drops the listener just added.
        tick();
    }
    if (RowView* strike = find(Row::StrikeBack)) {
        _strikeBack = std::make_shared<RedButton>(TypeTexts::word("watchTower.watchDes12"), BUTTON_WIDTH,
                                                  BUTTON_HEIGHT);
        _strikeBack->setX((_width - BUTTON_WIDTH) / 2);
        _strikeListener = _strikeBack->addEventListener(rt::ControlEvents::TRIGGERED,
                                                        [this](rt::Event&) { onStrikeBack(); });
        strike->view->addChild(_strikeBack);
        strike->height = BUTTON_HEIGHT + LINE_GAP;
    }
    // Comes after the rows are built, so that an updateWatchTower call finds them in place.
    _registration = InterFaceRegistration(this);
    layout();
}

// Makes a hidden row one line high. Callers that put more into it must raise its height and then
// run layout, which alone places the rows.
void WatchTowerDetailPage::addRow(Row which, const std::string& label) {
    RowView view{which, std::make_shared<rt::Sprite>(), nullptr, nullptr, {}, LINE_HEIGHT};
    view.view->setVisible(false);
    if (!label.empty()) {
        view.label = text(LABEL_WIDTH, TypeTexts::word(label), LABEL_COLOUR, true);
        view.label->setX(ROW_X);
        view.view->addChild(view.label);
        view.content = text(_width - ROW_X - LABEL_WIDTH, "", TEXT_COLOUR, false);
        view.content->setX(ROW_X + LABEL_WIDTH);
        view.view->addChild(view.content);
    }
    addChild(view.view);
    _rows.push_back(std::move(view));
}

void WatchTowerDetailPage::setContent(Row which, const std::string& value) {
    // The second check covers the strike-back row, which has no content field.
    if (RowView* view = find(which); view && view->content) view->content->setText(value);
}

// Each line is two fields over the same area, the name aligned left and the figure right, so both
// read as one line. Nothing happens if the level left the row out.
void WatchTowerDetailPage::fillList(Row which, const std::vector<std::pair<std::string, std::string>>& lines,
                                    double width) {
    RowView* view = find(which);
    if (!view) return;
    // One detail per opening: a second reply replaces the lines.
    for (auto& [name, figure] : view->lines) {
        // Taken off the row before being disposed, and the list is cleared below so that no
        // disposed field is touched again.
        view->view->removeChild(name.get());
        view->view->removeChild(figure.get());
        name->dispose();
        figure->dispose();
    }
    view->lines.clear();
    double y = 0;
    for (const auto& [name, figure] : lines) {
        auto left = text(width, name, TEXT_COLOUR, false);
        auto right = text(width, figure, TEXT_COLOUR, false, rt::HAlign::Right);
        for (const auto& field : {left, right}) {
            field->setX(ROW_X + LABEL_WIDTH);
            field->setY(y);
            view->view->addChild(field);
        }
        view->lines.emplace_back(left, right);
        y += LINE_HEIGHT + LINE_GAP;
    }
    // Three lines take three times line height plus gap; an empty list still keeps the height of
    // one line.
    view->height = std::max(LINE_HEIGHT, y);
}

// Runs when a detail reply has been stored. Each part looks up its own row and is skipped if the
// row is missing, so the reply may hold more than the page reveals.
void WatchTowerDetailPage::updateWatchTower() {
    auto detail = WatchTowerListData::getInstance().watchVo();
    // Only the detail of this page's own march is shown.
    if (!_march || !detail || detail->idMarch.toString() != _marchId) return;
    setContent(Row::GeneralLevel, TypeTexts::word("Z_LV") + std::to_string(detail->nWarriorLev));
    if (RowView* general = find(Row::General)) {
        auto info = detail->nWarriorType ? GeneralLogic::getGeneralInfoByType(detail->nWarriorType) : nullptr;
        // With no general found, the label itself is replaced by another text and no portrait is
        // made.
        if (!info) {
            general->label->setText(TypeTexts::word("tempWord209"));
        } else {
            general->content->setText(TypeTexts::dbName(info->name));
            // Made on the first reply that names a known general and reused by later ones, so
            // portraits do not pile up.
            if (!_general) {
                _general = engine::JUnit::create<GeneralItem>();
                general->view->addChild(_general);
            }
            _general->setGeneralData(*info);
            _general->setStar(detail->nWarriorStar);
            _general->setShowLevel(false);
            _general->setLevBgBo(false);
            _general->setNameBgBo(false);
            _general->setNameBo(false);
            if (_general->width() > 0) {
                _general->setScaleX(GENERAL_SIZE / _general->width());
                _general->setScaleY(GENERAL_SIZE / _general->width());
            }
            _general->setX(ROW_X + LABEL_WIDTH);
            _general->setY(LINE_HEIGHT);
            general->height = LINE_HEIGHT + _general->height() + LINE_GAP;
        }
    }
    if (RowView* kinds = find(Row::TroopKinds)) {
        // Two troops come as "5_100&7_30", which gives the pairs 5 with "100" and 7 with "30".
        const auto troops = pieces(detail->sMarchInfo, false);
        kinds->content->setText(TypeTexts::word("watchTower.watchDes9") + std::to_string(troops.size()) +
                                TypeTexts::word("watchTower.watchDes10"));
        std::vector<std::pair<std::string, std::string>> lines;
        for (const auto& [type, count] : troops) {
            auto armyRow = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(type);
            std::string figure;
            // The higher level is tested first, as level 17 also passes the second test. For a
            // count of "100", level 14 shows only the name, level 16 a fuzzed figure and level 17
            // "100".
            if (_level >= EXACT_COUNT_LEVEL)
                figure = count;
            else if (_level >= FUZZY_COUNT_LEVEL)
                figure = NumbUtils::getNumbWords(number(count), FUZZ);
            lines.emplace_back(armyRow ? TypeTexts::dbName(armyRow->name) : std::string(), figure);
        }
        // At levels 11 and 12 only the number of kinds is shown: the list row does not exist and
        // this call returns at once.
        fillList(Row::TroopList, lines, TROOP_LINE_WIDTH);
    }
    if (RowView* researches = find(Row::Researches)) {
        // No research means the whole row goes, label included, and the later rows move up in
        // layout.
        if (detail->sTechInfo.empty()) {
            removeChild(researches->view.get());
            researches->view->dispose();
            // The pointer's distance from the start of the vector is the index to erase. The rows
            // behind it shift down, so no pointer from find may be used past this point.
            _rows.erase(_rows.begin() + (researches - _rows.data()));
        } else {
            std::vector<std::pair<std::string, std::string>> lines;
            auto data = MyStaticData::current();
            for (const auto& [tech, level] : pieces(detail->sTechInfo, true)) {
                // With no static data or no row for the id, the name stays empty and the level is
                // still shown.
                auto techRow = data ? data->techTreeComm.get(tech) : nullptr;
                lines.emplace_back(techRow ? TypeTexts::dbName(techRow->name) : std::string(),
                                   TypeTexts::word("watchTower.watchDes7") + level);
            }
            researches->label->setText(TypeTexts::word("tempWord199"));
            fillList(Row::Researches, lines, TECH_LINE_WIDTH);
        }
    }
    // Shows only the row sprites. A bar and label that tick has hidden keep their own flags and
    // stay hidden.
    for (RowView& view : _rows) view.view->setVisible(true);
    // Needed because the general, the lists and a removed row have changed the heights.
    layout();
}

// Takes a changed end time for this march only, and the next tick uses it. With start 0 and end
// 100 seconds, the ratio at 50 is 0.5; moving the end to 80 makes it 0.625.
void WatchTowerDetailPage::updateTime(const MapMarchDataReceiveVo& march) {
    if (march.i64MarchID.toString() != _marchId || _level < END_TIME_LEVEL) return;
    _end = double(march.nEndTime) * 1000;
}

void WatchTowerDetailPage::tick() {
    // There is no bar when the level is below the arrival row's, or after dispose.
    if (!_bar) return;
    const double now = double(HeartBeat::getInstance().systemDate());
    const auto ratio = WatchTowerLogic::arrivalRatio(now, _start, _end);
    RowView* arrival = find(Row::Arrival);
    // The march is due: bar and label are hidden and the listener is dropped. The row keeps its
    // height, so the rows below do not jump.
    if (!ratio) {
        _bar->setVisible(false);
        if (arrival) arrival->label->setVisible(false);
        _tick.reset();
        _ticking = false;
        return;
    }
    _bar->setValue(*ratio);
    _bar->setText(engine::TimerUtils::getDayAndTime(now, _end));
}

// Stacks the rows from _rowsTop by their heights: with a top of 60 and heights of 20 and 45, the
// rows start at 60, 80 and 125. It must run after any change to a height or to the set of rows,
// and ends by having the scroll container update its shown items.
void WatchTowerDetailPage::layout() {
    double y = _rowsTop;
    for (RowView& view : _rows) {
        view.view->setY(y);
        y += view.height;
    }
    updateShowItems();
}

// Prepares an occupy march to the place the enemy set out from, opens the army chooser and closes
// both watchtower panels.
void WatchTowerDetailPage::onStrikeBack() {
    if (!_march) return;
    auto pending = std::make_shared<MarchWithVo>();
    pending->marchType = MapMarchType::MARCH_TYPE_OCCUPY;
    pending->pos = rt::Point{double(_march->sSourcePosX), double(_march->sSourcePosY)};
    // Set before the chooser is created, so the target is in place from its first step.
    CountryData::getInstance().mMarch = pending;
    // A local copy, since closing the panels may dispose this page; no member is used after the
    // dispatches begin.
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    bus->dispatchEventWith(
        ViewManager::ADD_PANEL, false,
        std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<ChooseArmyOutMediator>()));
    bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false, PanelClass::of<WatchTowerMediator>());
    bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                           PanelClass::named(engine::Mediator::classNameOf<WatchTowerDetailMediator>()));
}

// Cuts the registration and listeners first, so that no update, tick or button press reaches rows
// being torn down. The base class goes last.
void WatchTowerDetailPage::dispose() {
    _registration.reset();
    _tick.reset();
    _ticking = false;
    _strikeListener.reset();
    for (RowView& view : _rows) view.view->dispose();
    // Once cleared, find returns null for every row.
    _rows.clear();
    _general.reset();
    _bar.reset();
    _strikeBack.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
