/*
 * Shows who holds a captured hero, where, and how long the current wait still lasts. The
 * constructor lays out two text lines and a bar line; updateInfo fills in the captor and place and
 * starts a one-second tick, and refresh redraws the wait on each tick. The tick ends itself once
 * the release time has passed, and a later updateInfo can start it again.
 */
#include "game/module/hero/view/heroArrest/GeneralArrestView.h"

#include "engine/core/Pools.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/general/net/GeneralsInfo.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"

namespace game {

namespace {
// WORD_WIDTH is also the bar's left edge, so word and bar together fill the width: at 400 the bar
// is 280 wide.
constexpr double WORD_WIDTH = 120, GAP = 8;
}  // namespace

GeneralArrestView::GeneralArrestView(double width) : _width(width) {
    _captor = std::make_shared<engine::JTextField>(width, LINE_HEIGHT, "", TEXT_COLOUR);
    // The captor, place and progress set in the constructor stay until updateInfo replaces them.
    _captor->setHtmlText(
        StringUtils::htmlColor(languageText("heroAndSkill.hero.heroCatcher") + "abc", CAPTOR_COLOUR));
    _point = std::make_shared<engine::JTextField>(
        width, LINE_HEIGHT, languageText("heroAndSkill.hero.heroCatcherPoint") + "<Z:1,Y:1,X:1>",
        TEXT_COLOUR);
    _point->setY(LINE_HEIGHT);
    _word = std::make_shared<engine::JTextField>(WORD_WIDTH, BAR_HEIGHT,
                                                 languageText("heroAndSkill.hero.heroRelease"), TEXT_COLOUR);
    _word->setY(2 * LINE_HEIGHT + GAP);
    for (const auto& field : {_captor, _point, _word}) {
        field->setFontSize(18);
        field->setHAlign(rt::HAlign::Left);
        field->setTouchable(false);
        addChild(field);
    }
    _bar = std::make_shared<ProgressTime>(width - WORD_WIDTH, BAR_HEIGHT);
    _bar->setX(WORD_WIDTH);
    _bar->setY(_word->y());
    _bar->setProgress(0.2);
    addChild(_bar);
}

GeneralArrestView::~GeneralArrestView() = default;

void GeneralArrestView::updateInfo(const GeneralsInfoReceiveVo& vo) {
    // An empty list leaves the view as it is; otherwise only the first entry is shown.
    if (vo.stCatchedInfo.empty()) return;
    _catched = vo.stCatchedInfo.front();
    // Makes refresh draw the new entry at least once, even if its release time has already passed.
    _drawn = false;
    // The captor's name is player text: escaped before it goes into markup.
    _captor->setHtmlText(StringUtils::htmlColor(
        languageText("heroAndSkill.hero.heroCatcher") + _catched->szCaptorName, CAPTOR_COLOUR));
    _point->setText(languageText("heroAndSkill.hero.heroCatcherPoint") + "<" + languageText("Z_KXY") + ":" +
                    std::to_string(_catched->nServerGoup) + " :" + std::to_string(_catched->sPosX) + " :" +
                    std::to_string(_catched->sPosY) + ">");
    // One listener serves repeated updates. Without a bus the view is drawn just once per update,
    // and the next update tries to listen again.
    if (!_listening)
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { refresh(); });
            _listening = true;
        }
    refresh();
}

void GeneralArrestView::refresh() {
    if (!_catched) return;
    const double now = double(HeartBeat::getInstance().systemDate());
    // The record's times are in seconds and are brought to milliseconds to compare with now.
    const double releaseEnd = double(_catched->nReleaseTime) * 1000;
    const double killEnd = double(_catched->nExcuteTime) * 1000;
    if (_listening && now >= releaseEnd && _drawn) {
        _tick.reset();
        _listening = false;
        return;
    }
    _drawn = true;
    // The execution wait is shown only while CityLogic reports the fortress and its end is not
    // past; otherwise the release wait is shown, so the word and bar can switch between ticks.
    const bool kill = CityLogic::isHaveBuild(FORTRESS, FORTRESS_LEVEL) && now <= killEnd;
    const double start = double(kill ? _catched->nStartExcuteTime : _catched->nStartReleaseTime) * 1000;
    const double end = kill ? killEnd : releaseEnd;
    _word->setText(languageText(kill ? "heroAndSkill.hero.heroKill" : "heroAndSkill.hero.heroRelease"));
    _bar->textField()->setText(engine::TimerUtils::getDayAndTime(now, end));
    // A wait that ends where it starts has nothing left to show.
    _bar->setProgress(end > start ? 1.0 - (now - start) / (end - start) : 0.0);
}

void GeneralArrestView::dispose() {
    // A repeated call does nothing. The tick is dropped before the base class disposes, since its
    // handler would call refresh on this view.
    if (isDisposed()) return;
    _tick.reset();
    _listening = false;
    rt::Sprite::dispose();
}

}  // namespace game
