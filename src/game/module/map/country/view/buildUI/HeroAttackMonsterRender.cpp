/*
 * Shows a monster on the map and starts marches against it. `showRender` looks the monster up,
 * settles the hero's state and the missing research once, and lets `build` stack the rows from top
 * to bottom; those two values decide which buttons exist. Afterwards the march time arrives
 * through `respondMarchOperate`, the streak through the event bus, and a tick each second runs
 * `onSecond`, which refreshes the texts and closes the dialog when the monster's time is over.
 * Many fields stay null when their row is not built, so the updating methods test them first.
 */
#include "game/module/map/country/view/buildUI/HeroAttackMonsterRender.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/InformationLogic.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/ConfigTextList.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TechItemVo.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/view/buildUI/HeroAttackHeroItem.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/module/map/country/view/buildUI/MapMonsterInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/MonsterDrops.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Compact enough to stand on a 768-high stage whole.
constexpr double PAD = 24, GAP = 6, BUTTON_HEIGHT = 72, DROP_FRAME = 100;
constexpr uint32_t DARK = 0x49200C, RED = 0xFF0000, BONUS = 0x9CFF00, LIGHT = 0xFFFFFF;
constexpr uint32_t ACADEMY_MONSTER_CATEGORY = 4;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// Untouchable, so that a text lying on a button does not take the button's taps.
std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value,
                                         uint32_t color = DARK) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, color);
    field->setTouchable(false);
    return field;
}

// Points into the live player data and is null while there is no player. Callers fetch it afresh
// on each use instead of keeping it, so they see the current power.
HeroVo* hero() {
    return CityData::player ? &CityData::player->hero : nullptr;
}

// The research a monster of that level needs: entry level − 1 of the
// "_"-separated list of `systemComm` row 1; none beyond the list.
std::optional<uint32_t> requiredTech(uint32_t level) {
    auto data = MyStaticData::current();
    auto row = data ? data->systemComm.get(1) : nullptr;
    // Level 0 must be turned away before the lookup, since `level - 1` is unsigned and would wrap.
    // With the list 0_12_15, level 2 gives 12, while level 1 (a zero entry) and level 4 (past the
    // end) give none.
    if (!row || level == 0) return std::nullopt;
    // An entry that is no number reads 0: no research either.
    const std::vector<uint32_t> ids = ConfigTextList::numbers(row->param);
    if (level > ids.size() || ids[level - 1] == 0) return std::nullopt;
    return ids[level - 1];
}

}  // namespace

// The height of 400 serves only the empty dialog; `build` replaces it with the measured one. The
// registration is given a bare `this` and is released in `dispose`.
HeroAttackMonsterRender::HeroAttackMonsterRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = 400;
    _registration = InterFaceRegistration(this);
}

// Rounds down: an attack of 15 with 10 percent off gives 15 * 9000 / 10000 = 13. The clamp keeps a
// negative reduction from raising the cost and one above 100 percent from going below 0. The
// product is formed in 64 bits so that it cannot overflow before the division.
uint32_t HeroAttackMonsterRender::attackCost(uint32_t attack, double reductionPercent) {
    // The reduction in basis points, so that whole percentages cut exactly.
    const int64_t basis = std::clamp<int64_t>(std::llround(reductionPercent * 100), 0, 10000);
    return uint32_t(int64_t(attack) * (10000 - basis) / 10000);
}

// From 40 to 100 at 30 per hour takes 60 * 3600 / 30 = 7200 seconds. The test for full comes
// first: it keeps the unsigned subtraction from wrapping and gives 0 even when nothing refills. No
// value means that the total is never reached at this rate.
std::optional<int64_t> HeroAttackMonsterRender::secondsToFull(uint32_t current, uint32_t total,
                                                              uint32_t perHour) {
    if (current >= total) return 0;
    if (perHour == 0) return std::nullopt;
    return int64_t(total - current) * 3600 / perHour;
}

// Works in whole hundredths of a percent, rounded down, and drops trailing zeros: 1 of 2 gives
// 50%, 1 of 8 gives 12.5%, 1 of 3 gives 33.33%. The two-digit form keeps an inner zero, as in 201
// of 2000, which is 10.05%. A full life of 0 reads 0%.
std::string HeroAttackMonsterRender::lifeText(uint32_t life, uint32_t fullLife) {
    const int64_t hundredths = fullLife == 0 ? 0 : int64_t(life) * 10000 / fullLife;
    std::string out = std::to_string(hundredths / 100);
    if (const int64_t rest = hundredths % 100) {
        out += rest % 10 ? fmt::format(".{:02d}", rest) : fmt::format(".{}", rest / 10);
    }
    return out + "%";
}

// Looked up by id on each call, never kept, so the result turns null once the store no longer has
// the monster. Callers have to check it.
std::shared_ptr<MapBuildReceiveVo> HeroAttackMonsterRender::monster() const {
    return MapInfoData::getInstance().getVoById64(_mapDataId);
}

// Runs once; later calls return at the guard, so the rows and listeners are not built twice.
void HeroAttackMonsterRender::showRender(const std::any& data) {
    if (_built) return;
    _built = true;
    if (const engine::RenderParams* params = engine::RenderParams::from(data))
        _mapDataId = params->text("mapDataId");
    std::shared_ptr<MapBuildReceiveVo> target = monster();
    if (!target) {
        // The monster has gone: an empty dialog that only closes.
        _closeListener = MapAlertFrame::build(*this, WIDTH, _renderHeight, [this] { close(); });
        return;
    }
    // Copied because the march request and the matching of its reply need the position even if the
    // monster leaves the store.
    _targetX = target->sPosX;
    _targetY = target->sPosY;
    const HeroVo* lord = hero();
    // Read once: the layout and the buttons follow this value for as long as the dialog is open.
    _heroState = lord ? lord->state : 0;
    if (std::optional<uint32_t> tech = requiredTech(target->sLev)) {
        std::shared_ptr<TechItemVo> item = TechInfoData::getInstance().getItem(*tech);
        // The research counts as present only with a record, status 0 and a level of at least 1.
        // Level 1 with another status still counts as missing.
        _techMissing = !item || item->status != 0 || item->level == 0;
        if (_techMissing)
            if (auto row = AcademyLogic::getTechTreeCommCfgVo(*tech))
                _techName = TypeTexts::dbName(row->name);
    }
    // Must come before the two lines below, because it creates the life bar.
    build(*target);
    // `nParam1` is the remaining life and `nParam2` the full life; a full life of 0 shows an empty
    // bar instead of dividing by zero.
    _lifeBar->setProgress(target->nParam2 == 0 ? 0.0 : double(target->nParam1) / double(target->nParam2));
    _lifeBar->textField()->setText(lifeText(target->nParam1, target->nParam2));
    // The same condition under which `build` makes the attack buttons, the only place where the
    // march time is shown.
    if (!_techMissing && _heroState == HERO_STATE_NORMAL)
        CountryNetLogic::queryMatchTime(MapMarchType::MARCH_TYPE_ATK_MONSTER, 1, {_targetX, _targetY}, {});
}

// Builds one of the two attack buttons and hands its three texts back through the reference
// parameters, so that the setters and `respondMarchOperate` can fill them later.
std::shared_ptr<OperationButton> HeroAttackMonsterRender::attackButton(
    const std::string& labelKey, double x, double y, std::shared_ptr<engine::JTextField>& costText,
    std::shared_ptr<engine::JTextField>& timeText, std::shared_ptr<engine::JTextField>& addText,
    std::function<void()> onTap) {
    const double width = (WIDTH - 3 * PAD) / 2;
    // The blank second line pushes the label into the upper half; the icon, cost, time and bonus
    // stand in the lower half, from `lineY` down.
    auto button = std::make_shared<OperationButton>(word(labelKey) + "\n ", width, BUTTON_HEIGHT);
    MapAlertFrame::wire(button, x, y, *this, _listeners, std::move(onTap));
    const double lineY = BUTTON_HEIGHT / 2;
    if (auto power = engine::JUnit::create<engine::JIcon>()) {
        power->setUrl("hero/heroPower.img");
        power->setScaleX(0.4);
        power->setScaleY(0.4);
        power->setX(8);
        power->setY(lineY);
        power->setTouchable(false);
        button->addChild(power);
    }
    costText = text(60, lineY - 4, "0", LIGHT);
    costText->setHAlign(rt::HAlign::Left);
    costText->setFontSize(16);
    costText->setX(44);
    costText->setY(lineY);
    button->addChild(costText);
    timeText = text(width / 2 - 20, lineY - 4, "", LIGHT);
    timeText->setFontSize(14);
    timeText->setX(width / 2 - 50);
    timeText->setY(lineY);
    button->addChild(timeText);
    addText = text(width / 2 - 20, lineY - 4, "", BONUS);
    addText->setFontSize(14);
    addText->setX(width - width / 2 + 20);
    addText->setY(lineY);
    button->addChild(addText);
    return button;
}

// `y` is the running top of the next row, and each row adds its height and the gap. Optional rows
// therefore move everything below them, and the final `y` is the dialog's height.
void HeroAttackMonsterRender::build(const MapBuildReceiveVo& target) {
    std::shared_ptr<const MonstorCfgVo> row = target.monsterVo();
    const std::string name = row ? TypeTexts::dbName(row->name) : std::string();
    const double inner = WIDTH - 2 * PAD;
    std::vector<rt::DisplayObjectPtr> content;
    double y = 70;
    // Collects the child instead of adding it and advances `y`, so the rows gathered here are
    // added together further down.
    auto place = [&](const rt::DisplayObjectPtr& child, double x, double height) {
        child->setX(x);
        child->setY(y);
        content.push_back(child);
        y += height + GAP;
    };

    auto title = std::make_shared<TitleRed>(name + word("map.word31"), WIDTH / 2, WIDTH / 2);
    title->setX(WIDTH / 4);
    title->setY(16);
    title->setTouchable(false);
    content.push_back(title);
    place(text(inner, 30,
               word("Z_KXY") + ":" + std::to_string(CountryData::getInstance().curServerGroup) + " :" +
                   std::to_string(target.sPosX) + " :" + std::to_string(target.sPosY)),
          PAD, 30);
    auto caption = text(inner, 28, word("map.word35"));
    caption->setHAlign(rt::HAlign::Left);
    place(caption, PAD, 28);
    // A height of -GAP cancels the gap that `place` adds, so `y` stays at the frame's top and the
    // drops can be laid inside it.
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", inner, DROP_FRAME)) place(frame, PAD, -GAP);
    _drops = MonsterDrops::list(row);
    // The collected rows are added before the drops are built, so the frame lies behind the drops.
    for (const auto& child : content) addChild(child);
    content.clear();
    MonsterDrops::build(*this, PAD, y + 5, inner, _drops, RENDER_ID);
    // Skips the frame's height whether or not its picture was found, so the rows below keep their
    // places.
    y += DROP_FRAME + GAP;

    // Hero against monster.
    _heroItem = engine::ViewBaseSkin::create<HeroAttackHeroItem>();
    const HeroVo* lord = hero();
    _heroItem->setNameAndLevel(lord ? lord->heroName : std::string(), lord ? lord->lev : 0);
    _heroItem->setUrl(HeroLogic::getHeroUrl(lord ? lord->lookface : 0));
    // The portrait is greyed in states other than these two; the power row below uses the same
    // test.
    _heroItem->setEnable(_heroState == HERO_STATE_NORMAL || _heroState == HERO_STATE_MARCH);
    _heroItem->setX(WIDTH / 4 - _heroItem->viewWidth() / 2);
    _heroItem->setY(y);
    addChild(_heroItem);
    if (auto versus = engine::SkinAssets::image("img_VS")) {
        versus->setX((WIDTH - versus->width()) / 2);
        versus->setY(y + HeroAttackHeroItem::TEXT_HEIGHT);
        versus->setTouchable(false);
        addChild(versus);
    }
    _monsterItem = engine::ViewBaseSkin::create<HeroAttackHeroItem>();
    _monsterItem->setNameAndLevel(name, target.sLev);
    // Without a configuration row the monster has an empty name, no portrait address and an attack
    // of 0.
    if (row) _monsterItem->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _monsterItem->setX(3 * WIDTH / 4 - _monsterItem->viewWidth() / 2);
    _monsterItem->setY(y);
    addChild(_monsterItem);
    _lifeBar = std::make_shared<ProgressTime>(_monsterItem->viewWidth() + 40, 22);
    // The bar is 40 wider than the monster's item, so starting 20 to the left centres it.
    _lifeBar->setX(_monsterItem->x() - 20);
    _lifeBar->setY(y + HeroAttackHeroItem::TEXT_HEIGHT - 24);
    addChild(_lifeBar);
    y += _heroItem->viewHeight() + GAP;

    // The cost is computed once and then used by the button texts, the check in `onSecond` and
    // `onAttackOnce`.
    _cost = attackCost(row ? row->attack : 0, InformationLogic::getTotalEffevtValue(COST_EFFECT));
    const uint32_t power = lord ? lord->curPower : 0;
    // Whole attacks the present power pays for: 175 power at a cost of 40 gives 4. A cost of 0
    // gives 0 attacks, not a division by zero.
    const uint32_t count = _cost == 0 ? 0 : power / _cost;

    // In other states the power row is absent and `_powerBar` stays null, which `onSecond` tests.
    if (_heroState == HERO_STATE_NORMAL || _heroState == HERO_STATE_MARCH) {
        if (auto icon = engine::JUnit::create<engine::JIcon>()) {
            icon->setUrl("hero/heroPower.img");
            icon->setScaleX(0.5);
            icon->setScaleY(0.5);
            icon->setX(PAD);
            icon->setY(y);
            icon->setTouchable(false);
            addChild(icon);
        }
        _powerBar = std::make_shared<ProgressTime>(inner - 140, 24);
        _powerBar->setX(PAD + 60);
        _powerBar->setY(y + 4);
        // A total of 0, or no player, shows an empty bar.
        _powerBar->setProgress(lord && lord->totalPower ? double(lord->curPower) / lord->totalPower : 0.0);
        addChild(_powerBar);
        _fullTime = text(inner - 140, 26, "");
        _fullTime->setFontSize(18);
        _fullTime->setX(PAD + 60);
        _fullTime->setY(y + 32);
        addChild(_fullTime);
        _addBtn = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_add"));
        MapAlertFrame::wire(_addBtn, WIDTH - PAD - 60, y, *this, _listeners, [this] { onAddPower(); });
        y += 64;
    }

    auto box = engine::SkinAssets::s9("s9_bgNongchangshuju", inner, 64);
    if (box) {
        box->setX(PAD);
        box->setY(y);
        box->setTouchable(false);
        addChild(box);
    }
    // Both streak texts start empty; `onSecond` writes them once the monster data has arrived.
    _streakLeft = text(inner / 2 - 10, 60, "", LIGHT);
    _streakLeft->setFontSize(18);
    _streakLeft->setX(PAD + 10);
    _streakLeft->setY(y + 2);
    addChild(_streakLeft);
    _streakRight = text(inner / 2 - 10, 60, "", LIGHT);
    _streakRight->setFontSize(18);
    _streakRight->setX(WIDTH / 2);
    _streakRight->setY(y + 2);
    addChild(_streakRight);
    y += 64 + GAP;

    _infoBtn = std::make_shared<GreenButton>(word("map.word36"), 160, 46);
    MapAlertFrame::wire(_infoBtn, (WIDTH - 160) / 2, y, *this, _listeners, [this] { onInfo(); });
    y += 46 + GAP;

    // Not tied to the branches below: a marching hero with missing research gets both the red line
    // and the research button.
    if (_heroState == HERO_STATE_MARCH) {
        _marchTip = text(inner, 28, word("map.word37"), RED);
        _marchTip->setX(PAD);
        _marchTip->setY(y);
        addChild(_marchTip);
        y += 28 + GAP;
    }
    // Missing research takes precedence over attacking: its button replaces the two attack
    // buttons. With the research present and the hero not in the normal state, neither is built.
    if (_techMissing) {
        _techBtn = std::make_shared<GreenButton>(word("map.word38") + _techName + "\n" + word("map.word39"),
                                                 inner * 2 / 3, BUTTON_HEIGHT);
        MapAlertFrame::wire(_techBtn, (WIDTH - inner * 2 / 3) / 2, y, *this, _listeners,
                            [this] { onTechnology(); });
        y += BUTTON_HEIGHT + GAP;
    } else if (_heroState == HERO_STATE_NORMAL) {
        _onceBtn =
            attackButton("map.word40", PAD, y, _onceCost, _onceTime, _onceAdd, [this] { onAttackOnce(); });
        _allBtn = attackButton("map.word41", WIDTH / 2 + PAD / 2, y, _allCost, _allTime, _allAdd,
                               [this] { onAttackAll(); });
        // The attack buttons must exist by now, since these setters write into texts that
        // `attackButton` created.
        setOneTimeMoney(_cost);
        // The price of the whole attacks only: 4 attacks at 40 show 160, even when the power is
        // 175.
        setAllTimeMoney(uint64_t(_cost) * count);
        // With one attack or none, attacking repeatedly offers nothing more than the other button,
        // so it is hidden.
        if (count <= 1) _allBtn->setVisible(false);
        y += BUTTON_HEIGHT + GAP;
    }
    auto footer = text(inner, 28, word("map.word42"));
    footer->setFontSize(18);
    footer->setX(PAD);
    footer->setY(y);
    addChild(footer);
    y += 28 + GAP;

    _renderHeight = y;
    // The frame can be built only now that the height is known. Index 0 puts it behind the rows
    // already added.
    auto frameHolder = std::make_shared<rt::Sprite>();
    _closeListener = MapAlertFrame::build(*frameHolder, WIDTH, _renderHeight, [this] { close(); });
    addChildAt(frameHolder, 0);
    addChild(title);
    MapAlertFrame::fitStage(*this);

    // Subscribed after the layout, so that the handlers find the fields they write to.
    if (auto bus = engine::Pools::eventDispatcher) {
        _streakListener =
            bus->addEventListener(CountryBuildEvent::RESPOND_MAP_MONSTER_DATA, [this](rt::Event& e) {
                // The pointer form of `any_cast` gives null for another payload type instead of
                // throwing; the inner test then covers an empty pointer.
                if (const auto* streak = std::any_cast<std::shared_ptr<MapMonsterDataReceiveVo>>(&e.data()))
                    if (*streak) {
                        // Copied by value, so it does not depend on the event's data afterwards.
                        _streak = **streak;
                        setAdd(_streak->nStreakAtkAdd);
                        // Draws the streak at once instead of waiting for the next tick.
                        onSecond();
                    }
            });
        _tickListener =
            bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onSecond(); });
    }
    // A first pass fills the power and time texts without waiting a second.
    onSecond();
}

// The text exists only if the attack buttons were built, so the call is harmless in the other
// layouts.
void HeroAttackMonsterRender::setOneTimeMoney(uint32_t cost) {
    if (_onceCost) _onceCost->setText(std::to_string(cost));
}

void HeroAttackMonsterRender::setAllTimeMoney(uint64_t cost) {
    if (_allCost) _allCost->setText(std::to_string(cost));
}

// The bonus comes in hundredths of a percent: 1250 shows as 12.5%. Both buttons carry the same
// value.
void HeroAttackMonsterRender::setAdd(uint32_t bonus) {
    const std::string value = word("map.word45") + fmt::format("{}%", double(bonus) / 100);
    if (_onceAdd) _onceAdd->setText(value);
    if (_allAdd) _allAdd->setText(value);
}

// Updates the power first, as that needs only the player, and then the parts that depend on the
// monster. If the monster is no longer in the store, it stops there and leaves the dialog open.
void HeroAttackMonsterRender::onSecond() {
    const HeroVo* lord = hero();
    const int64_t nowMs = HeartBeat::getInstance().systemDate();
    if (_powerBar && lord) {
        std::optional<int64_t> left = secondsToFull(lord->curPower, lord->totalPower, lord->recoverSpeed);
        // Three cases: full power shows a fixed word, refilling power shows a time, and power that
        // does not refill shows nothing.
        if (lord->curPower >= lord->totalPower)
            _fullTime->setText(word("map.word32"));
        else
            // Power that does not refill has no time to show.
            _fullTime->setText(
                left ? engine::TimerUtils::getDayAndTime(double(nowMs), double(nowMs + *left * 1000))
                     : std::string());
        _powerBar->textField()->setText(std::to_string(lord->curPower) + "/" +
                                        std::to_string(lord->totalPower));
    }
    // Tested again on each tick, so the button becomes usable as soon as the recovered power
    // covers the cost.
    if (_onceBtn) _onceBtn->setEnabled(lord && lord->curPower >= _cost);
    std::shared_ptr<MapBuildReceiveVo> target = monster();
    if (!target) return;
    // `nParam7` is in seconds and the clock in milliseconds; the value is widened before
    // multiplying so that the product has room. The dialog is still open at the exact end and
    // closes after it.
    if (nowMs > int64_t(target->nParam7) * 1000) {
        close();
        return;
    }
    if (_streak && _streakLeft) {
        _streakLeft->setText(std::to_string(_streak->nStreakCount) + word("map.word33") + "\n" +
                             word("map.word34"));
        // Milliseconds left, never below 0: an end at 1000 s with the clock at 990500 ms leaves
        // 9500. An end time of 0 also reads 0.
        const int64_t left = _streak->nStreakEndTime == 0
                                 ? 0
                                 : std::max<int64_t>(0, int64_t(_streak->nStreakEndTime) * 1000 - nowMs);
        _streakRight->setText(fmt::format("{}%", double(_streak->nStreakAtkAdd) / 100) + "\n" +
                              engine::TimerUtils::showTime(double(left)));
    }
}

// Replies that do not answer the query for this position are ignored, so the time of another march
// is not shown here. `nParam` is in seconds, and `showTime` is given milliseconds.
void HeroAttackMonsterRender::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    if (!CountryNetLogic::answersMatchTime(reply, {_targetX, _targetY})) return;
    const std::string value = word("map.word44") + engine::TimerUtils::showTime(double(reply.nParam) * 1000);
    if (_onceTime) _onceTime->setText(value);
    if (_allTime) _allTime->setText(value);
}

// Uses the same march type, count and position as the time query. `param` is 0 for a single attack
// and 1 for attacking repeatedly.
void HeroAttackMonsterRender::sendAttack(uint32_t param) {
    CountryNetLogic::startMarch(MapMarchType::MARCH_TYPE_ATK_MONSTER, 1, {_targetX, _targetY}, {}, param);
}

// Checks the live power again at the tap. If it falls short, a hint appears and the dialog stays
// open; otherwise the march is sent and the dialog closes.
void HeroAttackMonsterRender::onAttackOnce() {
    const HeroVo* lord = hero();
    if (_cost > (lord ? lord->curPower : 0)) {
        if (engine::JAlert::OK != 0)
            engine::JAlert::show(word("alert.title.hint"), word("map.word43"), engine::JAlert::OK);
        return;
    }
    sendAttack(0);
    close();
}

// Offered only when the power at opening paid for at least two attacks.
void HeroAttackMonsterRender::onAttackAll() {
    sendAttack(1);
    close();
}

// Closes first in either case; what follows uses only locals and constants, not the closed
// dialog's fields. Without the school a hint takes the place of the panel.
void HeroAttackMonsterRender::onTechnology() {
    close();
    if (!CityLogic::isHaveBuild(BuildType::STUDY_SCHOOL)) {
        HintView::hint(word("needSchool"));
        return;
    }
    // The panel is passed on as its `Mediator` base, because the event's payload is a `std::any`
    // and is matched by exact type. Without an event bus no panel is requested.
    auto panel = engine::Mediator::create<AcdemyDeatilMediator>();
    panel->setType(ACADEMY_MONSTER_CATEGORY);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

// Only the total is written into the header here; the {0} stays in the string. The dialog closes
// after the panel has been requested.
void HeroAttackMonsterRender::onAddPower() {
    const HeroVo* lord = hero();
    UseItemHeader line;
    line.type = UseItemHeader::AMOUNT;
    line.param = "{0}/" + std::to_string(lord ? lord->totalPower : 0);
    line.key = "power";
    auto panel = engine::Mediator::create<UseItemMediator>(POWER_ITEM_SORT, 0u, std::nullopt,
                                                           UseItemMediator::UseFunc{}, line);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
    close();
}

void HeroAttackMonsterRender::onInfo() {
    // If the detail dialog throws while opening, the failure is logged and this dialog stays
    // usable.
    try {
        engine::JAlert::showRender<MapMonsterInfoAlertRender>(_mapDataId);
    } catch (const std::exception& e) {
        rt::traceErrorf("monster dialog: detail not shown: {}", e.what());
    }
}

// A second call does nothing. The registration and the listeners hold a bare `this`, so they are
// released before the base class is disposed; otherwise a tick or a reply could reach a disposed
// view.
void HeroAttackMonsterRender::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    _streakListener.reset();
    _tickListener.reset();
    _closeListener.reset();
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
