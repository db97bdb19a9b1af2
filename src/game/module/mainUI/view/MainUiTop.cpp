/*
 * Builds the bar along the top of the main screen and keeps it current: resource counters, gold,
 * VIP and score buttons, the hero portrait, and the buttons of the country map. The constructor
 * only publishes the instance, and initialize creates the pieces, so it has to run before the
 * other methods are used. From then on a one-second event drives refresh, which copies the
 * player's balances from CityData into the texts. setIsInCity swaps the city pieces for the
 * country ones, while zooming travels as an event that the bar itself listens to. The static
 * helpers reach the counters through the shared instance.
 */
#include "game/module/mainUI/view/MainUiTop.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/display/SkinBase.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleImgText.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/type/EventType.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/collect/view/PosCollectMediator.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/MainUiHeroHead.h"
#include "game/module/mainUI/view/RightAnchor.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/miniMap/view/MapSearchAlertRender.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/module/map/world/view/WorldListMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/vip/view/VIPMediator.h"
#include "game/net/session/PusherConfig.h"
#include "game/utils/NumbUtils.h"
#include "game/utils/TouchUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

using engine::StageConstants;

// The tag ties the counters' tap listeners together: dispose has to pass the same one to take them
// off.
constexpr const char* COUNTER_TAP = "mainUiTopCounter";
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t WHITE = 0xFFFFFF;

// The country buttons' pictures and captions, left to right.
constexpr std::array<std::pair<const char*, const char*>, 5> COUNTRY_BUTTONS = {{
    {"img_gohome", "mainUi.mainButton.gohome"},
    {"img_collect", "mainUi.mainButton.collect"},
    {"img_search", "mainUi.mainButton.search"},
    {"img_gocenter", "mainUi.mainButton.gocenter"},
    {"img_world", "mainUi.mainButton.world"},
}};

// Maps a counter's code to the matching balance, so code 3 gives wood and code 5 mineral. An
// unknown code yields 0.
uint32_t counterValue(const PlayerVo& player, uint32_t code) {
    switch (code) {
        case 1:
            return player.coins;
        case 2:
            return player.stone;
        case 3:
            return player.wood;
        case 4:
            return player.food;
        case 5:
            return player.mineral;
        default:
            return 0;
    }
}

std::shared_ptr<engine::JButton> iconButton(const std::string& picture) {
    return std::make_shared<engine::JButton>(engine::SkinAssets::image(picture));
}

void onTap(const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> action) {
    target->addEventListener(rt::PackButton::TRIGGERED,
                             [action = std::move(action)](rt::Event&) { action(); });
}

// A tap that opens a panel, ignored while the tutorial holds panels back.
void onPanelTap(const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> open) {
    // The tutorial is asked at the moment of the tap, not when the button is wired, so one
    // listener serves before, during and after it.
    onTap(target, [open = std::move(open)] {
        if (!NoobData::cheakNoPanel()) open();
    });
}

void addPanel(std::shared_ptr<engine::Mediator> panel) {
    HudSupport::dispatch(ViewManager::ADD_PANEL, std::move(panel));
}

}  // namespace

// The rows stand in screen order from left to right, and _counters is filled in the same order.
// The code is not the index: wood is at index 0 but has code 3. updateResource addresses food as
// index 3, so moving the rows means changing that index as well.
const std::array<MainUiTop::Counter, 5> MainUiTop::COUNTERS = {{
    {"img_wood_s", 104, "wood", 3, "item/30002.img"},
    {"img_stone_s", 103, "stone", 2, "item/30001.img"},
    {"img_ore_s", 106, "mineral", 5, "item/30003.img"},
    {"img_food_s", 105, "food", 4, "item/30004.img"},
    {"img_coin_s", 102, "coins", 1, "item/30005.img"},
}};

MainUiTop::MainUiTop() {
    _instance = this;
}

const std::shared_ptr<rt::Sprite>& MainUiTop::layout() const {
    return _skin->show();
}

// Gold, VIP and the score plate are looked up by name in the skin and may be absent, which is why
// later code tests them for null. The other pieces are created here and are used without such a
// test.
void MainUiTop::initialize() {
    _skin = engine::SkinBase::create<engine::SkinBase>("spr_MainUiTop");
    addChild(_skin->show());
    if (auto bg = _skin->show()->getChildByName("bg")) bg->setWidth(StageConstants::stageWidth);
    _gold = std::dynamic_pointer_cast<rt::PackButton>(_skin->show()->getChildByName("btn_gold"));
    if (_gold) RightAnchor(_gold->x()).place(*_gold);
    _vip = std::dynamic_pointer_cast<rt::PackButton>(_skin->show()->getChildByName("vipBtn"));
    _scoreBg = _skin->show()->getChildByName("scoreBg");
    const rt::DisplayObjectPtr& scoreBg = _scoreBg;

    if (_gold) {
        _goldText = HudSupport::label(_gold->width(), _gold->height(), "0", 20);
        _goldText->setHAlign(rt::HAlign::Center);
        _goldText->setVAlign(rt::VAlign::Center);
        _gold->addChild(_goldText);
        onTap(_gold, [] {
            // Without client charging the tap opens no shop and only shows a hint.
            if (PusherConfig::CLIENT_CHARGE) {
                HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<BuyMediator>());
                HudSupport::dispatch(EventType::PAY_MONEY_FULL);
            } else {
                HintView::hint(HudSupport::word("item.hint12"));
            }
        });
    }
    if (_vip) {
        // Raised to the top of the skin's children, so the other skin parts can't cover the VIP
        // button.
        _skin->show()->setChildIndex(_vip.get(), _skin->show()->numChildren() - 1);
        _vipText = HudSupport::label(_vip->width(), 30, "VIP", 24);
        _vipText->setHAlign(rt::HAlign::Center);
        _vipText->setY(_vip->height() - 30);
        _vip->addChild(_vipText);
        // Only created here. refresh attaches it to the button or takes it off, depending on
        // whether VIP is active.
        _noVip = engine::SkinAssets::image("img_noVip");
        _noVip->setTouchable(false);
        onPanelTap(_vip, [] { HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<VIPMediator>()); });
    }
    const PlayerVo* player = CityData::player.get();
    const uint64_t score = player ? player->score.value() : 0;
    // The font size is picked once, from the score known at this moment: 20 above
    // SMALL_SCORE_FROM, otherwise 22. Later refreshes change the text alone.
    auto scoreText = HudSupport::label(150, 56, "", score > SMALL_SCORE_FROM ? 20 : 22);
    scoreText->setHAlign(rt::HAlign::Center);
    scoreText->setVAlign(rt::VAlign::Center);
    // An unseen face as large as the text, so that a tap anywhere on the score takes.
    auto face = std::make_shared<rt::Quad>(150, 56, 0x000000);
    face->setAlpha(0);
    _score = std::make_shared<engine::JButton>(face);
    _score->setName(SCORE_NAME);
    // The text must stay the button's last child, since refresh finds it by that position.
    _score->addChild(scoreText);
    onPanelTap(_score, [] {
        auto panel = engine::Mediator::create<InformationMediator>();
        panel->setPlayerId(CityData::cityDataFull ? CityData::cityDataFull->cityId : 0);
        addPanel(panel);
    });
    if (scoreBg) {
        // Centres the 150 by 56 button on the plate. A plate at x 100 that is 170 wide puts it at
        // 100 + (170 - 150) / 2 = 110.
        _score->setX(scoreBg->x() + (scoreBg->width() - 150) / 2);
        _score->setY(scoreBg->y() + (scoreBg->height() - 56) / 2);
    }
    addChild(_score);

    buildCounters();
    _heroHead = std::make_shared<MainUiHeroHead>();
    _heroHead->button()->setName(HERO_NAME);
    _heroHead->setX(6);
    _heroHead->setY(_skin->show()->height() + 4);
    addChild(_heroHead);
    // The equipment list is requested only while it hasn't been received. The panels are cleared
    // before SHOW_HERO goes out, so the clearing can't take away what that event opens.
    onTap(_heroHead->button(), [] {
        if (NoobData::cheakNoPanel()) return;
        if (!EquipInfoData::getInstance().isGetListBo) ForgeNetLogic::equipList();
        HudSupport::dispatch(ViewManager::REMOVE_ALL_PANEL);
        HudSupport::dispatch(EventType::SHOW_HERO);
    });
    // The frame is 16 larger than the portrait and shifted back by 8, which leaves a rim of 8 on
    // each side. It lies above the portrait, so it has to let touches through, and it stays
    // invisible until startGlow.
    _heroLight = engine::SkinAssets::s9("s9_heroLight", _heroHead->width() + 16, _heroHead->height() + 16);
    _heroLight->setX(_heroHead->x() - 8);
    _heroLight->setY(_heroHead->y() - 8);
    _heroLight->setTouchable(false);
    _heroLight->setAlpha(0);
    addChild(_heroLight);
    buildCountryButtons();

    ResourceRecoverManager::getInstance();
    auto bus = engine::Pools::eventDispatcher;
    if (bus) {
        _listeners.emplace_back(
            bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { refresh(); }));
        // The zoom event comes first because the bar's own answer to it shows the zoom-out button.
        // Hiding both buttons afterwards leaves neither on screen.
        _listeners.emplace_back(bus->addEventListener(EventType::REST_CITY_TOPUI, [this](rt::Event&) {
            HudSupport::dispatch(EventType::COUNTRY_MAP_ZOOM, true);
            _zoomIn->setVisible(false);
            _zoomOut->setVisible(false);
        }));
        _listeners.emplace_back(bus->addEventListener(EventType::COUNTRY_MAP_ZOOM, [this](rt::Event& e) {
            // The pointer form of any_cast gives null for a payload that isn't a bool, so such an
            // event is ignored instead of throwing.
            if (const bool* restore = std::any_cast<bool>(&e.data())) zoom(*restore);
        }));
    }
    // Fills the texts at once rather than at the next tick. It relies on the counters and the
    // score button built above.
    refresh();
    _registration = InterFaceRegistration(this);
    NoobManager::getInstance().add(this);
}

// Spreads the counters over the stage width. With a margin of 10 and counters 100 wide, a stage of
// 640 gives a gap of (640 - 20 - 500) / 5 = 24 and places them at 10, 134, 258, 382 and 506. The
// division is by five, so one gap also remains after the last. On a narrow stage the gap stops at
// 0 and the counters touch.
void MainUiTop::buildCounters() {
    const double stageWidth = StageConstants::stageWidth;
    const double gap = std::max(0.0, (stageWidth - 2 * MARGIN - 5 * COUNTER_WIDTH) / 5);
    const double y = _skin->show()->height() - 34;
    for (size_t i = 0; i < COUNTERS.size(); ++i) {
        auto counter = std::make_shared<TitleImgText>(COUNTER_WIDTH, COUNTERS[i].icon);
        counter->text()->setFontSize(16);
        counter->text()->setColor(WHITE);
        // tweenIcon later scales the icon about this pivot.
        counter->setIconPivot();
        counter->setX(MARGIN + i * (COUNTER_WIDTH + gap));
        counter->setY(y);
        addChild(counter);
        _counters.push_back(counter);
        counter->setName(std::string(COUNTER_NAME) + COUNTERS[i].header);
        TouchUtils::addEventListener(
            COUNTER_TAP, [i](rt::Event&) { openResourceItems(COUNTERS[i]); }, counter);
    }
}

// Lays the buttons out in the order of COUNTRY_BUTTONS, and the handlers below are attached by
// index, so the table and the handlers must be changed together. The buttons start hidden until
// setIsInCity(false) shows them.
void MainUiTop::buildCountryButtons() {
    double x = MARGIN;
    const double y = _skin->show()->height() + 10;
    for (const auto& [picture, key] : COUNTRY_BUTTONS) {
        auto button = iconButton(picture);
        button->setName(key);  // for the desktop's control input
        auto plate = engine::SkinAssets::image("img_fontBg");
        plate->setTouchable(false);
        plate->setY(button->height() - plate->height());
        button->addChild(plate);
        auto caption = HudSupport::label(button->width(), plate->height(), HudSupport::word(key), 22);
        caption->setHAlign(rt::HAlign::Center);
        caption->setY(plate->y());
        button->addChild(caption);
        button->setX(x);
        button->setY(y);
        button->setVisible(false);
        x += button->width() + 20;
        addChild(button);
        _countryButtons.push_back(button);
    }
    // Returns to the player's own world before moving the map to the stored position. Without
    // player data only the first part happens.
    onTap(_countryButtons[0], [] {
        WorldLogic::goBackToMyWorld();
        const PlayerVo* player = CityData::player.get();
        if (player)
            HudSupport::dispatch(CountryMarchEvent::GOTO_ISO_POS,
                                 rt::Point{double(player->sPosX), double(player->sPosY)});
    });
    onTap(_countryButtons[1],
          [] { HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<PosCollectMediator>()); });
    onTap(_countryButtons[2], [] { engine::JAlert::showRender<MapSearchAlertRender>(); });
    onTap(_countryButtons[3],
          [] { HudSupport::dispatch(CountryMarchEvent::GOTO_ISO_POS, rt::Point(CountryData::HOLYPOINT)); });
    onPanelTap(_countryButtons[4],
               [] { HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<WorldListMediator>()); });
    _zoomIn = iconButton("img_zoomin");
    _zoomIn->setName(ZOOM_IN_NAME);
    _zoomOut = iconButton("img_zoomout");
    _zoomOut->setName(ZOOM_OUT_NAME);
    // Both zoom buttons take the same spot at the right edge, since at most one of them is shown
    // at a time.
    for (const auto& button : {_zoomIn, _zoomOut}) {
        button->setX(StageConstants::stageWidth - button->width() - 10);
        button->setY(y);
        button->setVisible(false);
        addChild(button);
    }
    // The taps only send the event. The bar changes in zoom, so a zoom event sent from elsewhere
    // has the same effect on it.
    onTap(_zoomIn, [] { HudSupport::dispatch(EventType::COUNTRY_MAP_ZOOM, true); });
    onTap(_zoomOut, [] { HudSupport::dispatch(EventType::COUNTRY_MAP_ZOOM, false); });
}

// Opens the item panel for one resource. The wood counter, for example, passes effect type 104,
// the key "wood" and its own small icon for the header.
void MainUiTop::openResourceItems(const Counter& counter) {
    UseItemHeader header;
    header.type = UseItemHeader::AMOUNT;
    header.param = "{0}";
    header.key = counter.header;
    header.pic = counter.icon;
    addPanel(engine::Mediator::create<UseItemMediator>(RESOURCE_ITEMS, counter.effectType, std::nullopt,
                                                       UseItemMediator::UseFunc{}, header));
}

void MainUiTop::refresh() {
    if (_vip && _noVip) {
        if (VIPLogic::getInstance().isVipActivity()) {
            _noVip->removeFromParent();
        } else if (!_noVip->parent()) {
            // The parent test keeps the mark from being added again on each tick. Index 1 puts it
            // just above the button's bottom child.
            _vip->addChildAt(_noVip, 1);
        }
        _vipText->setText("VIP" + std::to_string(VIPLogic::getInstance().vipLevel()));
    }
    const PlayerVo* player = CityData::player.get();
    auto scoreText =
        std::dynamic_pointer_cast<engine::JTextField>(_score->getChildAt(_score->numChildren() - 1));
    if (scoreText)
        scoreText->setText(HudSupport::word("resource.score") + "\n" +
                           (player ? player->score.toString() : "0"));
    updateResource();
}

// Until player data exists the counters keep their previous texts.
void MainUiTop::updateResource() {
    const PlayerVo* player = CityData::player.get();
    if (!player) return;
    for (size_t i = 0; i < COUNTERS.size(); ++i)
        _counters[i]->text()->setText(NumbUtils::numbToString(counterValue(*player, COUNTERS[i].code)));
    if (_goldText) _goldText->setText(std::to_string(player->cash));
    // A negative food balance blinks the food counter.
    _foodRed = player->foodCost && !_foodRed;
    // While foodCost is non-zero the flag flips on each call, giving red, white, red at the pace
    // of the refreshes. At zero it drops to false, so the text is white again at once.
    _counters[3]->text()->setColor(_foodRed ? RED : WHITE);
}

// The resource counters stay in both modes. Zoom-in is hidden either way, because the country map
// is entered with the bar in its restored state, where only zoom-out is offered. Visibility must
// be set before updateLev, which does nothing while the portrait is hidden.
void MainUiTop::setIsInCity(bool value) {
    _inCity = value;
    for (const auto& piece :
         std::initializer_list<rt::DisplayObjectPtr>{_vip, _score, _scoreBg, _heroHead, _gold})
        if (piece) piece->setVisible(value);
    for (const auto& button : _countryButtons) button->setVisible(!value);
    _zoomOut->setVisible(!value);
    _zoomIn->setVisible(false);
    if (value)
        updateLev(0);
    else
        stopGlow();
}

// Zoom-out stands for both buttons, which share a top edge. The result is 0 before they are built.
double MainUiTop::zoomBottom() const {
    return _zoomOut ? _zoomOut->y() + _zoomOut->height() : 0;
}

// With true the bar and counters return and zoom-out is offered; with false they disappear and
// only zoom-in remains. Gold and VIP follow the skin, being its children.
void MainUiTop::zoom(bool restore) {
    _skin->show()->setVisible(restore);
    for (const auto& counter : _counters) counter->setVisible(restore);
    _zoomOut->setVisible(restore);
    _zoomIn->setVisible(!restore);
}

// The level passed in is ignored. The glow depends on unspent skill points of either kind: 0
// common and 2 monster points start it, and none of either stops it.
void MainUiTop::updateLev(uint32_t) {
    if (!_heroHead->visible()) return;
    const PlayerVo* player = CityData::player.get();
    if (player && player->hero.commonSkillPoint + player->hero.monsterSkillPoint > 0)
        startGlow();
    else
        stopGlow();
}

// A running glow is left as it is, so repeated calls don't stack tweens. Without a juggler nothing
// is stored, and a later call tries again. The repeat count of 0 makes it pulse until stopGlow.
void MainUiTop::startGlow() {
    if (_glowTween) return;
    auto juggler = StageConstants::frameJuggler();
    if (!juggler) return;
    _glowTween = juggler->tween(_heroLight, 1.0, {{"alpha", 1}});
    _glowTween->setReverse(true).setRepeatCount(0);
}

// The tween has to leave the juggler before its handle is dropped, or it would go on changing the
// frame. The alpha is reset because the pulse can be stopped halfway.
void MainUiTop::stopGlow() {
    if (_glowTween)
        if (auto juggler = StageConstants::frameJuggler()) juggler->remove(_glowTween);
    _glowTween.reset();
    _heroLight->setAlpha(0);
}

// The result refers to one static point that the next call overwrites, so a caller that needs it
// longer must copy it. A counter at (10, 60) gives (26, 78), in this view's coordinates. An
// unknown code, or no bar at all, gives the default point.
const rt::Point& MainUiTop::getPointByType(uint32_t code) {
    static rt::Point point;
    point = {};
    if (!_instance) return point;
    for (size_t i = 0; i < COUNTERS.size(); ++i) {
        if (COUNTERS[i].code != code) continue;
        point = {_instance->_counters[i]->x() + 16, _instance->_counters[i]->y() + 18};
    }
    return point;
}

// Pulses the counter's icon to 1.2 and back in two steps of 0.1 seconds, then shows a toast with
// the amount. An amount of 0 gives the pulse alone.
void MainUiTop::tweenIcon(uint32_t code, int64_t amount) {
    if (!_instance) return;
    for (size_t i = 0; i < COUNTERS.size(); ++i) {
        if (COUNTERS[i].code != code) continue;
        auto icon = _instance->_counters[i]->icon();
        auto juggler = StageConstants::frameJuggler();
        if (!juggler) return;
        auto grow = juggler->tween(icon, 0.1, {{"scaleX", 1.2}, {"scaleY", 1.2}});
        const std::string toast = COUNTERS[i].toastIcon;
        grow->setOnComplete([icon, amount, toast] {
            // Fetched anew, because the juggler may be gone by the time the first step ends.
            auto back = StageConstants::frameJuggler();
            if (!back) return;
            auto shrink = back->tween(icon, 0.1, {{"scaleX", 1}, {"scaleY", 1}});
            if (amount != 0)
                shrink->setOnComplete([amount, toast] {
                    HintView::hint("", HintView::IconList{HintView::HintIcon{toast, amount, std::nullopt}});
                });
        });
    }
}

// Highlights the VIP button for the tutorial, and returns false when the button or its stage
// bounds are missing. The frame is drawn in by 5 on each side: 80 by 60 at (10, 20) becomes 70 by
// 50 at (15, 25).
bool MainUiTop::startStep(const std::string& style) {
    if (!_vip) return false;
    auto bounds = HudSupport::stageBounds(*_vip);
    if (!bounds) return false;
    bounds->x += 5;
    bounds->y += 5;
    bounds->width -= 10;
    bounds->height -= 10;
    NoobView::showArrowRect(bounds, style);
    // Listens for a single tap, next to the button's ordinary handler. The listener is dropped
    // before finishStep, so a step started from there can set its own.
    _vipStep = _vip->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        _vipStep.reset();
        NoobManager::getInstance().finishStep(NOOB_ID);
    });
    return true;
}

void MainUiTop::dispose() {
    // The pointer is cleared only if it is still this bar's, so disposing an old bar leaves a
    // newer one reachable.
    if (_instance == this) _instance = nullptr;
    stopGlow();
    _vipStep.reset();
    // Event listeners go before the children are disposed, so no tick or zoom event can reach
    // pieces already torn down.
    _listeners.clear();
    _registration.reset();
    NoobManager::getInstance().remove(this);
    for (const auto& counter : _counters) TouchUtils::removeEventListener(COUNTER_TAP, {}, counter);
    if (_heroHead) _heroHead->dispose();
    if (_skin) _skin->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
