/*
 * Builds the HUD's bottom bar and handles its taps, badges, chat preview and tutorial steps. The
 * constructor takes the buttons out of the skin, adds the badges and the quest bar, and then signs
 * up with the bus, the interface registration and NoobManager. The switch button runs through
 * onSwitch, which either closes panels or changes between city and country map; the other buttons
 * open panels or send events. _inCity decides both the switch's way and whether the quest bar may
 * show. In the tutorial startStep points at a control and doStep presses it, both going by
 * NoobData::index.
 */
#include "game/module/mainUI/view/MainUiBottom.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/display/SkinBase.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/SettingLogic.h"
#include "game/common/SettingType.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/loading/LoadHint.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CountryData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/activitys/view/ActivitysMediator.h"
#include "game/module/buy/view/ShopBagMediator.h"
#include "game/module/chat/view/ChatMediator.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/module/general/view/GeneralMediator.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/RecommendTask.h"
#include "game/module/mainUI/view/RightAnchor.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/module/more/view/MoreMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "game/utils/TouchUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

// The tutorial steps the bar serves, in order: the bar's step name holds up to each.
constexpr uint32_t STEPS[] = {13, 18, 20, 24, 106};
// Switch steps whose tap only closes the panels.
bool closingStep(uint32_t index) {
    return index == 18 || index == 24 || index == 106;
}
// Steps at which the highlight and the automatic tap go to the switch.
bool switchStep(uint32_t index) {
    return closingStep(index) || index == 500 || index == 513;
}

constexpr uint32_t ACTIVITIES_STEP = 600;
// Quest conditions guided to a button rather than to a building.
constexpr int32_t ACTIVITY_QUESTS[] = {6, 7};
constexpr int32_t ALLIANCE_QUEST = 12;
constexpr double PULSE_SCALE = 1.2, PULSE_TIME = 0.1;
constexpr const char* TAP = "tap";

// Chat opens over whatever is open; the tutorial keeps it shut.
void openChat(std::optional<uint32_t> tab) {
    if (NoobData::isInNoob) return;
    if (tab) ChatSkin::TEMP_INDEX = *tab;
    HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<ChatMediator>());
}

// The screen change is sent from LoadHint's callback and not directly, so the load hint is asked
// for first.
void makeSwitchNow() {
    LoadHint::showLoad([] { HudSupport::dispatch(EventType::CHANGE_SCREEN_2_COUNTRY); });
}

}  // namespace

MainUiBottom::MainUiBottom() {
    _instance = this;
    _skin = engine::SkinBase::create<engine::SkinBase>("spr_MainUiBottom");
    addChild(_skin->show());
    if (auto bg = _skin->show()->getChildByName("bg")) bg->setWidth(engine::StageConstants::stageWidth);
    auto chatInLayout = _skin->show()->getChildByName("button_chat");
    // A row shrunk onto a narrow stage keeps the margin the preview keeps from the left edge.
    _rightRow = std::make_unique<RightAnchor>(chatInLayout ? chatInLayout->x() : RightAnchor::layoutWidth(),
                                              EDGE_MARGIN);
    // The chat button comes first: its place, after the row may have shrunk it, sets the preview's
    // width. At x 310 the preview gets 300; a layout without the button counts as x 300 and gives
    // 290.
    _chat = button("button_chat", nullptr);
    // Upright phones leave the preview no room beside the buttons: it takes a band of the stage's
    // width right above the bar, under the quest bar.
    const double besideChat = std::max(0.0, (_chat ? _chat->x() : 300) - 10);
    if (besideChat < MIN_PREVIEW_WIDTH) makePreviewBand();
    const double previewWidth = _previewBand ? engine::StageConstants::stageWidth - 10 : besideChat;
    const double top = _previewBand ? -PREVIEW_BAND_HEIGHT : 0;
    makePreviewHalves(previewWidth, top);
    // One message a line, from the top left; what is longer is cut at the preview's edge, short of
    // the chat button and of the quest bar above.
    _preview = HudSupport::label(previewWidth, PREVIEW_HEIGHT, "", 18);
    _preview->setHAlign(rt::HAlign::Left);
    _preview->setVAlign(rt::VAlign::Top);
    _preview->setWordWrap(false);
    auto previewClip = std::make_shared<rt::Sprite>();
    previewClip->setTouchable(false);
    previewClip->setX(EDGE_MARGIN);
    previewClip->setY(top + 2);
    previewClip->setClipRect(rt::Rectangle{0, 0, previewWidth, PREVIEW_HEIGHT});
    previewClip->addChild(_preview);
    addChild(previewClip);
    updateChat();
    makeSwitch();
    _alliance = button("button_Alliance", "mainUi.mainButton.alliance");
    if (_alliance) {
        _gift = engine::SkinAssets::image("img_gift");
        // On the button's top left corner, its top 10 above the button's: the badge has the other
        // corner, the sign between them stays readable and the quest bar above stays clear.
        _gift->setX(_alliance->x() + _alliance->width() / 3 - _gift->width());
        _gift->setY(std::max(_alliance->y() - 10, 0.0));
        _gift->setVisible(false);
        _gift->setTouchable(false);
        addChild(_gift);
    }
    onTap(_alliance, [] {
        if (NoobData::cheakNoPanel() || NoobData::isInNoob) return;
        HudSupport::dispatch(EventType::SHOW_ALLIANCE);
    });
    onTap(_chat, [] { openChat(std::nullopt); });
    _bag = button("button_Backpack", "mainUi.mainButton.goods");
    // Unlike mail and more, the bag also opens during the tutorial, since step 13 goes through it.
    // finishStep follows the opening, so the step ends with the bag already asked for.
    onTap(_bag, [this] {
        if (NoobData::cheakNoPanel()) return;
        HudSupport::openPanel(PanelClass::of<ShopBagMediator>());
        NoobManager::getInstance().finishStep(noobId());
    });
    _generals = button("btn_Generals", "mainUi.mainButton.generals");
    if (_generals) {
        // Centred pivot (in its own, unscaled coordinates) for its pulse.
        _generals->setPivotX(_generals->width() / _generals->scaleX() / 2);
        _generals->setPivotY(_generals->height() / _generals->scaleY() / 2);
        // Moving the pivot alone would shift the picture, so x and y move by the same amount in
        // scaled pixels. A button 90 wide at scale 0.5 is 180 unscaled, its pivot is 90 and x
        // grows by 45.
        _generals->setX(_generals->x() + _generals->pivotX() * _generals->scaleX());
        _generals->setY(_generals->y() + _generals->pivotY() * _generals->scaleY());
        _generalsScale = _generals->scaleX();
    }
    onTap(_generals, [] {
        if (!NoobData::cheakNoPanel()) HudSupport::openPanel(PanelClass::of<GeneralMediator>());
    });
    _mail = button("button_Mail", "mainUi.mainButton.mail");
    onTap(_mail, [] {
        if (!NoobData::cheakNoPanel() && !NoobData::isInNoob)
            HudSupport::openPanel(PanelClass::of<MailMediator>());
    });
    _more = button("button_More", "mainUi.mainButton.more");
    onTap(_more, [] {
        if (!NoobData::cheakNoPanel() && !NoobData::isInNoob)
            HudSupport::openPanel(PanelClass::of<MoreMediator>());
    });
    _chatTips = std::make_shared<JTips>();
    _allianceTips = std::make_shared<JTips>();
    _mailTips = std::make_shared<JTips>();
    for (const auto& tips : {_chatTips, _allianceTips, _mailTips}) addChild(tips);
    // Named for the desktop's control input: a driver tells a shown badge by its name.
    _chatTips->setName("chatBadge");
    _allianceTips->setName("allianceBadge");
    _mailTips->setName("mailBadge");

    _task = std::make_shared<RecommendTask>();
    _task->setY(-_task->getHeight() - previewBandHeight());
    _task->setVisible(false);
    addChild(_task);
    SettingType::init();
    updateSetting(SettingType::RECOMMANDTASKOPEN);

    if (auto bus = engine::Pools::eventDispatcher) {
        _listeners.emplace_back(
            bus->addEventListener(EventType::UPDATE_CHAT, [this](rt::Event&) { updateChat(); }));
        _listeners.emplace_back(
            bus->addEventListener(EventType::CHANGE_MAIN_BTN, [this](rt::Event&) { swapSwitchPicture(); }));
    }
    // Signed up this late because updateGameTips, updateSetting and update use the badges or _task
    // without a check.
    _registration = InterFaceRegistration(this);
    NoobManager::getInstance().add(this);
    updateGameTips();
    // NoobManager is handed a callback that captures a bare this. The weak copy of _life tells it
    // when the bar is gone: dispose resets _life, and a late call then returns before touching a
    // member.
    NoobManager::getInstance().setTipsChecker([this, life = std::weak_ptr<int>(_life)](int mode) {
        if (life.expired()) return;
        if (mode == 1)
            checktips();
        else
            stopTips();
    });
    NoobManager::getInstance().noobCheak(1);
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(bus->addEventListener(EventType::SHOW_TASK_BUILD, [this](rt::Event& e) {
            stopTips();
            checktips();
            const auto* row = std::any_cast<std::shared_ptr<const taskVo>>(&e.data());
            if (row && *row && (*row)->headCityBtn()) guideToButton(**row);
        }));
}

void MainUiBottom::makePreviewBand() {
    _previewBand =
        engine::SkinAssets::s9("s9_MainUiBottom", engine::StageConstants::stageWidth, PREVIEW_BAND_HEIGHT);
    _previewBand->setY(-PREVIEW_BAND_HEIGHT);
    _previewBand->setTouchable(false);
    addChild(_previewBand);
}

double MainUiBottom::previewBandHeight() const {
    return _previewBand ? PREVIEW_BAND_HEIGHT : 0;
}

// The quest bar counts while it shows, so the result changes with the setting and between city and
// country map. coveredHeightWithTask counts it even when hidden, for a figure that does not jump
// as it comes and goes.
double MainUiBottom::coveredHeight() const {
    return getHeight() + previewBandHeight() + (_task && _task->visible() ? _task->height() : 0);
}

double MainUiBottom::coveredHeightWithTask() const {
    return getHeight() + previewBandHeight() + (_task ? _task->height() : 0);
}

void MainUiBottom::makePreviewHalves(double width, double top) {
    _previewWorld = std::make_shared<rt::Quad>(width / 2, 50, 0x000000);
    _previewAlliance = std::make_shared<rt::Quad>(width / 2, 50, 0x000000);
    _previewWorld->setName(PREVIEW_WORLD);
    _previewAlliance->setName(PREVIEW_ALLIANCE);
    for (const auto& half : {_previewWorld, _previewAlliance}) {
        // Nearly clear: the preview's lines are read over the bar.
        half->setAlpha(0.01);
        half->setY(top + 5);
        addChild(half);
    }
    // The halves share the preview's width: with 300, the world half runs 150 from the margin and
    // the alliance half takes the next 150.
    _previewWorld->setX(EDGE_MARGIN);
    _previewAlliance->setX(EDGE_MARGIN + width / 2);
    TouchUtils::addEventListener(
        TAP, [](rt::Event&) { openChat(ChatSkin::WORLD); }, _previewWorld);
    TouchUtils::addEventListener(
        TAP, [](rt::Event&) { openChat(ChatSkin::ALLIANCE); }, _previewAlliance);
}

// A null button is ignored, so the constructor need not check for one that the layout lacks.
void MainUiBottom::onTap(const std::shared_ptr<rt::PackButton>& button, std::function<void()> handler) {
    if (button) button->addEventListener(rt::PackButton::TRIGGERED, [handler](rt::Event&) { handler(); });
}

void MainUiBottom::guideToButton(const taskVo& row) {
    if (std::find(std::begin(ACTIVITY_QUESTS), std::end(ACTIVITY_QUESTS), row.condition1) !=
        std::end(ACTIVITY_QUESTS)) {
        HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<ActivitysMediator>());
        if (!NoobData::actiCmpl) {
            NoobData::actiCmpl = true;
            NoobNetLogic::setNoobStep(ACTIVITIES_STEP);
        }
        return;
    }
    const auto& target = row.condition1 == ALLIANCE_QUEST ? _alliance : _switch;
    if (!target) return;
    rt::Stage* onStage = stage();
    if (!onStage) return;
    NoobView::showArrow(HudSupport::stageBounds(*target));
    _guiding = true;
    // Listens on the stage, so a new touch need not be on the button to end the guide.
    _guideTouch = onStage->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
        if (static_cast<rt::TouchEvent&>(e).getTouch(nullptr, rt::TouchPhase::BEGAN)) stopGuide();
    });
}

void MainUiBottom::stopGuide() {
    NoobView::hideArrowRect();
    _guiding = false;
    _guideTouch.reset();
}

void MainUiBottom::tweenIcon(uint32_t) {
    if (!_instance || !_instance->_generals) return;
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    const auto& icon = _instance->_generals;
    const double base = _instance->_generalsScale;
    // A pulse may still be running. Without the removal and the return to base, the two would
    // fight over the scale and this one would start from a half-grown icon.
    juggler->removeTweens(icon);
    icon->setScaleX(base);
    icon->setScaleY(base);
    // At base 0.5 the icon grows to 0.6 in 0.1 seconds and returns in another 0.1. The shrink is
    // chained and not started here, because both drive the same scale.
    auto grow =
        juggler->tween(icon, PULSE_TIME, {{"scaleX", base * PULSE_SCALE}, {"scaleY", base * PULSE_SCALE}});
    auto shrink = std::make_shared<rt::Tween>(icon, PULSE_TIME);
    shrink->animate("scaleX", base).animate("scaleY", base);
    grow->setNextTween(shrink);
}

void MainUiBottom::updateSetting(const std::string& key) {
    // Outside the city the quest bar stays hidden whatever the setting says; setIsCity reads the
    // setting again on the way back.
    if (!_inCity || key != SettingType::RECOMMANDTASKOPEN) return;
    _task->setVisible(SettingLogic::getInstance().getOpen(key));
}

void MainUiBottom::checktips() {
    // The level is read again in each round, so the reminders end by themselves once it passes 5.
    // Without a building entry they go on.
    const BuildDataVo* hall = CityLogic::getBuildForIndex(1);
    if (hall && hall->level > 5) return;
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    if (_tipsTimer) juggler->remove(_tipsTimer);
    _tipsTimer = juggler->delayCall(
        [this] {
            // This call has fired, so it is forgotten before checktips arms the next. An open
            // panel, a dialog, a running tutorial or the country map skips the shine but not the
            // next round.
            _tipsTimer.reset();
            const bool busy = NoobData::index != NoobData::OVER ||
                              engine::PanelManager::instance().hasPanel() || Suspend::hasOne() ||
                              engine::JAlert::hasOne() || CountryData::getInstance().countrying;
            if (!busy) _task->shine();
            checktips();
        },
        TIPS_DELAY);
}

void MainUiBottom::stopTips() {
    if (_tipsTimer)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_tipsTimer);
    _tipsTimer.reset();
    _task->stopshine();
}

// Takes a button out of the skin and onto the bar. Returns null if the layout has no such child or
// it is not a PackButton, so callers test the result or pass it to onTap. The caption is measured
// before the row places the button, as placing may scale it.
std::shared_ptr<rt::PackButton> MainUiBottom::button(const char* child, const char* captionKey) {
    auto found = std::dynamic_pointer_cast<rt::PackButton>(_skin->show()->getChildByName(child));
    if (!found) return nullptr;
    if (captionKey) {
        auto caption = HudSupport::label(found->width(), 30, HudSupport::word(captionKey), 24);
        caption->setHAlign(rt::HAlign::Center);
        caption->setY(found->height() - 30);
        found->addChild(caption);
    }
    // Above the preview's tap areas and the quest bar's glow.
    addChild(found);
    // The parent has changed from the skin to the bar, so the skin's own x is added to keep the
    // button where it was: 20 in a skin at 5 becomes 25. The row then works on bar coordinates.
    found->setX(found->x() + _skin->show()->x());
    _rightRow->place(*found);
    return found;
}

void MainUiBottom::makeSwitch() {
    _switch = button("button_country", nullptr);
    if (!_switch) return;
    // The switch's second picture, a child so that it moves and scales with the button. For a
    // button 60 wide at scale 0.5 the inner width is 120, and a picture 100 wide goes to x 10.
    _switchReserve = engine::SkinAssets::image("img_btn_Country2");
    _switchReserve->setTouchable(false);
    _switchReserve->setVisible(false);
    // Centred in the button's own coordinates: the bar may have scaled the button already.
    _switchReserve->setX((_switch->width() / _switch->scaleX() - _switchReserve->width()) / 2);
    _switchReserve->setY((_switch->height() / _switch->scaleY() - _switchReserve->height()) / 2);
    _switch->addChild(_switchReserve);
    _switch->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSwitch(); });
}

// Each CHANGE_MAIN_BTN flips the picture without reading the event's data, so two in a row cancel
// out.
void MainUiBottom::swapSwitchPicture() {
    // The reserve picture covers the button's own while shown.
    if (_switchReserve) _switchReserve->setVisible(!_switchReserve->visible());
}

double MainUiBottom::getHeight() const {
    return _skin->show()->height() - 3;
}

void MainUiBottom::setIsCity(bool value) {
    // On leaving the city this hides the quest bar and updateSetting returns at once; on entering
    // it shows the bar and the setting then has the last word. _inCity must be set before
    // updateSetting, which tests it.
    _task->setVisible(value);
    _inCity = value;
    updateSetting(SettingType::RECOMMANDTASKOPEN);
}

void MainUiBottom::onGoOutHandler() {
    if (_instance) _instance->onSwitch();
}

// The checks run in this order and the first that matches ends the tap: cool-down, the tutorial's
// way back from the country map, open panels or a tutorial step, the barracks check. An open panel
// therefore takes one tap to close and a second one to change the screen.
void MainUiBottom::onSwitch() {
    if (CoolDownLogic::getInstance().doing(CHANGE_COOL_DOWN)) return;
    if (!_inCity && (NoobData::notGoCity || (NoobData::isInNoob && NoobData::index == 513))) {
        NoobData::overIndex = 515;
        NoobData::SecTimeToWorld = true;
        makeSwitchNow();
        return;
    }
    // Step 500 is let through while no panel is open, so that it reaches the screen change below.
    // At the other steps that get here the tap closes the panels and finishes the step.
    if (engine::PanelManager::instance().hasPanel() || (NoobData::isInNoob && NoobData::index != 500)) {
        HudSupport::dispatch(ViewManager::REMOVE_ALL_PANEL);
        NoobManager::getInstance().finishStep(noobId());
        return;
    }
    // Without a barracks the check says why in its dialog.
    if (_inCity && !CountryMapLogic::getInstance().checkCountryKey()) return;
    // The country map opens on the player's own kingdom.
    if (_inCity) WorldLogic::goBackToMyWorld();
    NoobView::hideAll();
    makeSwitchNow();
}

void MainUiBottom::updateGameTips() {
    const GameTipsLogic& tips = GameTipsLogic::getInstance();
    _allianceTips->setValue(tips.sumTips(101, 106));
    _mailTips->setValue(tips.sumTips(3, 5));
    _chatTips->setValue(tips.getCurrentTips(8));
    if (_gift) _gift->setVisible(tips.getCurrentTips(101) > 0);
    if (_alliance) HudSupport::placeBadge(*_allianceTips, *_alliance);
    if (_mail) HudSupport::placeBadge(*_mailTips, *_mail);
    if (_chat) HudSupport::placeBadge(*_chatTips, *_chat);
    _task->updateGameTips();
}

void MainUiBottom::update() {
    _task->updateTaskState();
}

void MainUiBottom::updateChat() {
    // The store escapes player text and cuts it at whole characters.
    _preview->setHtmlText(ChatData::getInstance().getNearWords());
}

std::string MainUiBottom::noobId() const {
    // 500 and 513 lie past the last entry of STEPS, so they are looked up first. For the rest the
    // first entry not below the index wins, which needs STEPS in rising order: 15 gives the name
    // of step 18, and 107 gives an empty string.
    const uint32_t index = NoobData::index;
    if (index == 500 || index == 513) return NoobData::stepName(index);
    for (uint32_t step : STEPS)
        if (index <= step) return NoobData::stepName(step);
    return "";
}

bool MainUiBottom::isPanel() const {
    return !closingStep(NoobData::index);
}

bool MainUiBottom::startStep(const std::string& style) {
    // Finds the control for the current step: the bag at 13, the quest button at 20, the switch at
    // the switch steps. False means that nothing was pointed at, because the step is not one of
    // these or the target is absent or off the stage.
    const uint32_t index = NoobData::index;
    rt::DisplayObject* target = nullptr;
    if (index == 13) target = _bag.get();
    if (switchStep(index)) {
        // Only the country map's HUD collapses: in the city the event would show its zoom button.
        if (index != 18 && CountryData::getInstance().countrying)
            HudSupport::dispatch(EventType::COUNTRY_MAP_ZOOM, true);
        target = _switch.get();
    }
    if (index == 20) target = _task->taskBtn().get();
    if (!target) return false;
    auto bounds = HudSupport::stageBounds(*target);
    if (!bounds) return false;
    // Cuts off the part left of the stage, so the frame fits what can be seen: x -10 and width 80
    // become 0 and 70.
    if (bounds->x < 0) {
        bounds->width += bounds->x;
        bounds->x = 0;
    }
    NoobView::showArrowRect(bounds, style);
    return true;
}

void MainUiBottom::doStep() {
    // Read once, so that a handler that moves the tutorial on cannot make a later line match the
    // new step as well. Step 13 goes through the button's own event and thus the same handler as a
    // real tap.
    const uint32_t index = NoobData::index;
    if (index == 13 && _bag) _bag->dispatchEventWith(rt::PackButton::TRIGGERED);
    if (index == 20) _task->openTask();
    if (switchStep(index)) onSwitch();
}

void MainUiBottom::dispose() {
    // A newer bar may already have put itself here and must keep its place.
    if (_instance == this) _instance = nullptr;
    _listeners.clear();
    // Tested first, so that an arrow put up by something other than this guide is not hidden.
    if (_guiding) stopGuide();
    for (const auto& half : {_previewWorld, _previewAlliance})
        if (half) TouchUtils::removeEventListener(TAP, {}, half);
    // Uses _task, so it runs before that is disposed; it also takes out the timer, whose callback
    // captures this.
    stopTips();
    NoobManager::getInstance().setTipsChecker({});
    _life.reset();
    _registration.reset();
    NoobManager::getInstance().remove(this);
    if (_task) _task->dispose();
    if (_skin) _skin->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
