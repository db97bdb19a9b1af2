/*
 * Fills one row of the march queue from a store position and answers its four buttons. initUI
 * builds the parts once; setData empties them, looks the march up, sets texts and buttons by state
 * and type, and starts either the travel bar or the gathering bar. The row keeps the march's id,
 * and a button handler looks the march up again through current(), so a press acts on the state at
 * that moment and not on the one drawn. Bar and event callbacks hold a plain pointer to the row,
 * which is why dispose ends them.
 */
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/ArmyDetailSuspendRender.h"
#include "game/module/map/country/view/buildUI/MarchRecallPrompt.h"
#include "game/module/map/country/view/buildUI/MarchSpeedUp.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"

namespace game {

namespace {

using T = MapMarchType;
// Values of cMarchState. setData treats a value other than STAYING and FIGHTING as a moving march.
constexpr uint32_t GOING = 1, RETURNING = 2, STAYING = 3, FIGHTING = 4;
constexpr double PAD = 10, STRIP_HEIGHT = 56, BAR_HEIGHT = 24;
constexpr uint32_t MOVING_QUEUE = 5, WAR_ROOM = 15;
// The war room panel by the name a city slot opens it by.
constexpr const char* WAR_ROOM_PANEL = "WarRoomMediator";
constexpr uint32_t WHITE = 0xFFFFFF;

// Does nothing while there is no event dispatcher.
template <typename... Data>
void dispatch(const std::string& type, Data&&... data) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(type, false, std::forward<Data>(data)...);
}

// Whole seconds, the fraction dropped: a system date of 12999 gives 12. Both bars measure against
// this clock.
int64_t serverSeconds() {
    return HeartBeat::getInstance().systemDate() / 1000;
}

// Types for which setData hides the troops button. onTroops decides by its own list of types, so a
// new type has to be considered in both places.
bool noTroopsButton(uint32_t type) {
    return type == T::MARCH_TYPE_SCOUT || type == T::MARCH_TYPE_TRADE || type == T::MARCH_TYPE_HERO_ESCAPE ||
           type == T::MARCH_TYPE_PASS;
}

}  // namespace

ArmyMarchingItem::ArmyMarchingItem(double width, double height) : _width(width), _height(height) {}

// The parts hang on the base's _title, so the base call comes first. clear() takes a set _bar as
// the sign that this has run.
void ArmyMarchingItem::initUI() {
    engine::JOpenListItem::initUI();
    _typeIcon = std::make_shared<engine::JImage>();
    _typeIcon->setX(PAD);
    _typeIcon->setY(PAD);
    _title->addChild(_typeIcon);
    _portrait = std::make_shared<engine::JImage>();
    _portrait->setX(PAD + ICON_SIZE + 5);
    _portrait->setY(PAD);
    _title->addChild(_portrait);
    // The text takes what the strip, the bar and three paddings leave, but no less than an icon.
    // At height 190 that is 190 - 56 - 24 - 30 = 80, so 82 wins; the bar then spans 96 to 120 and
    // the strip starts at 134.
    const double textHeight = std::max(ICON_SIZE, _height - STRIP_HEIGHT - BAR_HEIGHT - 3 * PAD);
    _info = std::make_shared<engine::JTextField>(_width - 2 * PAD, textHeight, "", WHITE);
    _info->setFontSize(18);
    _info->setHAlign(rt::HAlign::Left);
    _info->setVAlign(rt::VAlign::Top);
    _info->setY(PAD);
    _title->addChild(_info);
    // Shares its top line with the info text, but is aligned to the right edge.
    _troops = std::make_shared<engine::JTextField>(_width - 2 * PAD, 30, "", WHITE);
    _troops->setFontSize(18);
    _troops->setHAlign(rt::HAlign::Right);
    _troops->setVAlign(rt::VAlign::Top);
    _troops->setX(PAD);
    _troops->setY(PAD);
    _title->addChild(_troops);
    _bar = std::make_shared<ProgressTime>(_width - 20, BAR_HEIGHT);
    _bar->setX(10);
    _bar->setY(PAD + textHeight + 4);
    _bar->setVisible(false);
    _title->addChild(_bar);
    _strip = std::make_shared<TitleYellow>(_width, STRIP_HEIGHT);
    _strip->setY(_height - STRIP_HEIGHT);
    _title->addChild(_strip);
    const double inner = _width - 2 * PAD;
    const std::array<const char*, 4> labels = {"map.word7", "map.army", "map.word8", "map.word9"};
    // Same order as the labels; the index is also the one button() takes and setData uses to show
    // or hide a button.
    const std::array<void (ArmyMarchingItem::*)(), 4> actions = {
        &ArmyMarchingItem::onRecall, &ArmyMarchingItem::onTroops, &ArmyMarchingItem::onGoTo,
        &ArmyMarchingItem::onSpeedUp};
    for (size_t i = 0; i < _buttons.size(); ++i) {
        auto button =
            std::make_shared<GreenButton>(languageText(labels[i]), inner / 4 - 6, STRIP_HEIGHT - 10);
        // Four equal columns with 6 px between buttons: a width of 420 gives an inner width of
        // 400, buttons 94 wide, at x 13, 113, 213 and 313.
        button->setX(PAD + i * inner / 4 + 3);
        button->setY(5);
        _strip->addChild(button);
        // The action is captured by value because the array ends with this method.
        _listeners.emplace_back(button->addEventListener(
            rt::PackButton::TRIGGERED, [this, action = actions[i]](rt::Event&) { (this->*action)(); }));
        _buttons[i] = button;
    }
    // A recall or a rally's cancel waits for its answer, which turns the march back.
    _buttons[0]->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // onRecall starts the cool-down by this flag, so the two must name the same one.
    _buttons[0]->setCdFlag(CdFlag::RECALL);
}

void ArmyMarchingItem::setData(const std::any& value) {
    // A reused row keeps nothing of its previous march, least of all a bar still counting for it.
    clear();
    // The pointer form of any_cast gives null for a value of another type instead of throwing;
    // that case, a position past the end and an id without a march all leave the row blank.
    const auto* position = std::any_cast<uint32_t>(&value);
    const auto& ids = MarchOwnerData::getInstance().ids();
    auto march = position && *position < ids.size()
                     ? MarchOwnerData::getInstance().getVobyI64March(ids[*position])
                     : nullptr;
    if (!march) return;
    engine::JOpenListItem::setData(value);
    _id64March = march->i64MarchID;
    _vo = march;
    // For the desktop's control input: the recall and the go-to of this march.
    _buttons[0]->setName("marchingRecall" + march->i64MarchID.toString());
    _buttons[2]->setName("marchingGoTo" + march->i64MarchID.toString());
    _currentState = march->cMarchState;

    // A general without a table row loses its portrait, not the row's texts.
    std::shared_ptr<const GeneralCfgVo> general =
        march->sWarriorType ? GeneralLogic::getGeneralInfoByType(march->sWarriorType) : nullptr;
    _portrait->setVisible(general != nullptr);
    if (general) _portrait->setUrl(general->calog + "/" + general->icon + ".img");

    // Everything is switched on first and the cases below only take away. This also undoes the
    // disabled recall that an earlier rally may have left on a reused row.
    for (const auto& button : _buttons) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    std::string stateText;
    const bool staying = _currentState == STAYING;
    // A standing march offers button 3 only for a rally. A fighting one offers neither recall nor
    // speed-up, and a moving one can be recalled only on its way out, not while returning.
    if (staying) {
        stateText = MapMarchType::getTypeWord(march->sMarchType);
        _buttons[3]->setVisible(march->sMarchType == T::MARCH_TYPE_RALLY);
        _buttons[0]->setText(languageText("map.word11"));
        _goTo = false;
    } else if (_currentState == FIGHTING) {
        stateText = languageText("map.word12");
        _buttons[0]->setVisible(false);
        _buttons[3]->setVisible(false);
    } else {
        stateText = MapMarchType::getTypeWord(march->sMarchType) + languageText("map.word13");
        if (_currentState == RETURNING) stateText += languageText("map.word14");
        _goTo = true;
        _buttons[0]->setText(languageText("map.word7"));
        _buttons[0]->setVisible(_currentState == GOING);
    }
    _typeIcon->setUrl(MapMarchType::getTypeUrl(march->sMarchType));
    if (noTroopsButton(march->sMarchType)) _buttons[1]->setVisible(false);
    // For a standing rally with nParam1 at 1, button 0 cancels the rally and button 3 leads to the
    // war room. onRecall and onSpeedUp make the same test, so labels and actions must change
    // together. nParam2 at 1 greys button 0 out.
    if (march->sMarchType == T::MARCH_TYPE_RALLY && staying) {
        if (march->nParam1 == 1) {
            _buttons[3]->setText(languageText("speedUp.type4"));
            _buttons[0]->setText(languageText("map.cannel"));
        }
        if (march->nParam2 == 1) _buttons[0]->setEnabled(false);
        _isRally = true;
    }

    // The city's name is player text: escaped before it goes into the markup.
    const std::string cityName = CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
    std::string html = "<b>" + StringUtils::htmlColor(stateText, WHITE) + "</b><br>" +
                       StringUtils::htmlColor(languageText("map.word4") + cityName, WHITE) + "<br>";
    // A standing march gets a fixed phrase, others their target: server group 3 and position 120,
    // 45 end the line with ":3 :120 :45".
    if (staying)
        html += StringUtils::htmlColor(
            languageText(march->sMarchType == T::MARCH_TYPE_COLLECT ? "map.word5" : "map.word15"), WHITE);
    else
        html += StringUtils::htmlColor(
            languageText("map.word6") + languageText("Z_KXY") + ":" + std::to_string(march->nServerGroup) +
                " :" + std::to_string(march->sTargetPosX) + " :" + std::to_string(march->sTargetPosY),
            WHITE);
    _info->setHtmlText(html);
    _troops->setText(languageText("map.army") + ":" + std::to_string(march->nParam3));

    if (!staying) {
        // Subscribed once per row and kept when the row is reused; showMovingBar itself ignores an
        // empty row or a standing march. The event lets the bar appear when the queue entry
        // arrives after the march.
        if (!_listensQueue && engine::Pools::eventDispatcher) {
            _listensQueue = true;
            _queueListener = engine::Pools::eventDispatcher->addEventListener(
                EventType::MAIN_TIME_QUEUE_UPDATE, [this](rt::Event&) { showMovingBar(); });
        }
        showMovingBar();
    } else {
        showGatherBar(*march);
    }
    // The text moves left when there is no portrait: it starts at 184 with one and at 97 without.
    // The width is held to at least 1 for narrow rows.
    const double textX = PAD + ICON_SIZE + 5 + (general ? ICON_SIZE + 5 : 0);
    _info->setX(textX);
    _info->setWidth(std::max(1.0, _width - textX - PAD));
}

// Can run before initUI, when there are no parts yet; then only the march's own data is dropped.
void ArmyMarchingItem::clear() {
    _isRally = false;
    _id64March.reset();
    _vo.reset();
    if (_bar) {
        clearBar();
        // setData changes this text only for a rally, so it is put back here. Button 0 needs no
        // such step, as setData sets its text in each state that shows it.
        _buttons[3]->setText(languageText("map.word9"));
        for (const auto& button : _buttons) {
            button->setName("");
            button->setVisible(false);
        }
        _typeIcon->setUrl("");
        _portrait->setUrl("");
        _portrait->setVisible(false);
        _info->setText("");
        _troops->setText("");
    }
    engine::JOpenListItem::clear();
}

// Stops the count before emptying the bar, because the gathering callback writes progress and text
// itself.
void ArmyMarchingItem::clearBar() {
    _bar->stop();
    _bar->reset();
    _bar->setTotalTime(0);
    _bar->setProgress(0);
    _bar->textField()->setText("");
    _bar->setVisible(false);
}

// Runs from setData and again on each queue update, so it must bear repeated calls. Without a
// queue entry for the march the bar stays as it is.
void ArmyMarchingItem::showMovingBar() {
    if (!_id64March || !_vo || _vo->cMarchState == STAYING) return;
    auto job = TimeQueueData::getInstance().getQueueDataByTargetId(*_id64March, MOVING_QUEUE);
    if (!job) return;
    _bar->setVisible(true);
    _bar->setIsLastLine(true);
    _bar->setTotalTime(uint32_t(job->totalTime()));
    _bar->start([this](double remaining) {
        if (remaining <= 0) _bar->setVisible(false);
    });
    // Places the bar at the time already spent. A server clock slightly behind the start would
    // give a negative value, so -2 becomes 0.
    _bar->setTimePass(std::max<int64_t>(job->elapsedTime(serverSeconds()), 0));
}

// Here nParam1 is the gathering rate, nParam2 the amount to gather and nStartTime the start in
// seconds.
void ArmyMarchingItem::showGatherBar(const MapMarchDataReceiveVo& march) {
    _bar->setVisible(true);
    // Rates are ten-thousandths of a unit per second: whole units, exactly.
    auto gatheredAt = [rate = uint64_t(march.nParam1), start = int64_t(march.nStartTime)](int64_t now) {
        // Multiplies in 64 bits before dividing, so no fraction is lost early: rate 25000 after 40
        // seconds gives 1000000 / 10000 = 100 units. A time before the start counts as 0.
        return rate * uint64_t(std::max<int64_t>(now - start, 0)) / 10000;
    };
    const uint64_t total = march.nParam2;
    const uint64_t gathered = gatheredAt(serverSeconds());
    // Also keeps a zero rate away from the division below.
    if (march.nParam1 == 0 || (gathered == 0 && total == 0)) {
        _bar->setVisible(false);
        return;
    }
    if (gathered > total) return;
    // Seconds for the whole amount: 5000 units at rate 25000 take 50000000 / 25000 = 2000.
    _bar->setTotalTime(uint32_t(total * 10000 / march.nParam1));
    _bar->setIsLastLine(true);
    // Works the amount out from the server clock each time instead of adding up ticks, so late
    // ticks cause no drift. With the numbers above, 40 seconds in, it shows "100/5000" and a
    // progress of 0.02. The captures are copies, as the bar's callback outlives this call.
    auto show = [this, gatheredAt, total] {
        const uint64_t now = std::min(gatheredAt(serverSeconds()), total);
        _bar->setProgress(total ? double(now) / double(total) : 0);
        _bar->textField()->setText(std::to_string(now) + "/" + std::to_string(total));
    };
    _bar->start([this, show](double remaining) {
        show();
        if (remaining <= 0) _bar->setVisible(false);
    });
    // Fills the bar now rather than at the first tick.
    show();
}

// Null when the row is empty or the march has left the store; the button handlers then do nothing.
std::shared_ptr<MapMarchDataReceiveVo> ArmyMarchingItem::current() const {
    return _id64March ? MarchOwnerData::getInstance().getVobyI64March(_id64March->toString()) : nullptr;
}

// A standing rally with nParam1 at 1 is cancelled, another standing march is called back at once,
// and the rest go through a prompt. The cool-down starts only where a request has gone out from
// here; without a cancleRally handler neither happens.
void ArmyMarchingItem::onRecall() {
    auto march = current();
    if (!march) return;
    if (march->sMarchType == T::MARCH_TYPE_RALLY && march->cMarchState == STAYING && march->nParam1 == 1) {
        if (!cancleRally) return;
        cancleRally(march->i64MarchID);
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::RECALL);
    } else if (march->cMarchState == STAYING) {
        CountryNetLogic::callBackMarch(march->i64MarchID);
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::RECALL);
    } else {
        MarchRecallPrompt::open(march->i64MarchID, "map.word10");
    }
}

void ArmyMarchingItem::onTroops() {
    auto march = current();
    if (!march) return;
    switch (march->sMarchType) {
        case T::MARCH_TYPE_COLLECT:
        case T::MARCH_TYPE_OCCUPY:
        case T::MARCH_TYPE_REINFORCING:
        case T::MARCH_TYPE_RALLY:
        case T::MARCH_TYPE_REBEL_ARMY:
            // The pop-up takes only the troop answer of the march it names.
            Suspend::showRender<ArmyDetailSuspendRender>(engine::RenderParams{
                {"heroState", uint32_t(march->cWithHero)}, {"idMarch", march->i64MarchID}});
            // Asked once the pop-up is open, so that it is there to take the answer.
            CountryNetLogic::queryMarchArmyData(march->i64MarchID);
            return;
        default:
            return;  // a hero against a monster shows no troops
    }
}

void ArmyMarchingItem::onGoTo() {
    auto march = current();
    if (!march) return;
    WorldLogic::goBackToMyWorld(false);
    // A moving march is followed by its id, since its place changes; otherwise the view goes to
    // the target position.
    if (march->cMarchState == GOING || march->cMarchState == RETURNING)
        CountryMarchLogic::getInstance().followMarchByID64(march->i64MarchID.toString());
    else
        dispatch(CountryMarchEvent::GOTO_ISO_POS,
                 rt::Point{double(march->sTargetPosX), double(march->sTargetPosY)});
    // Last, because it may close the panel this row belongs to.
    dispatch(ViewManager::REMOVE_ALL_PANEL);
}

void ArmyMarchingItem::onSpeedUp() {
    auto march = current();
    if (!march) return;
    if (march->sMarchType == T::MARCH_TYPE_RALLY && march->cMarchState == STAYING && march->nParam1 == 1) {
        // A null panel opens nothing, and the return still keeps this rally from the speed-up
        // below.
        if (auto room = BuildingPanels::make(WAR_ROOM_PANEL, WAR_ROOM, CityLogic::getBuildData(WAR_ROOM)))
            dispatch(ViewManager::ADD_PANEL, room);
        return;
    }
    MarchSpeedUp::open(march->i64MarchID);
}

// Ends the callbacks that point to this row before the base is torn down. _bar is null if initUI
// never ran.
void ArmyMarchingItem::dispose() {
    _queueListener = rt::ScopedListener();
    _listeners.clear();
    if (_bar) _bar->stop();
    engine::JOpenListItem::dispose();
}

}  // namespace game
