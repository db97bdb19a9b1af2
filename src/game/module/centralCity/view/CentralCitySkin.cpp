/*
 * Builds the city hall's header and overview page, then runs a short timed sequence that leads to
 * the rename guide. initialize blocks touches and delays afterOpening, which lets touches in and
 * may show the guide; closing the guide leads to onGuideClosed, which points an arrow at the
 * rename button until the next press. Each delayed step checks _alive, which dispose drops first,
 * so a late callback does nothing. The level must be set before the opening delay ends, as
 * afterOpening decides by it.
 */
#include "game/module/centralCity/view/CentralCitySkin.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "game/common/LocalStore.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/view/CentralCityPage.h"
#include "game/module/centralCity/view/ChangeNameView.h"
#include "game/module/centralCity/view/RenameEntry.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/anim/Juggler.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double LINE_HEIGHT = 28;
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_HEIGHT = 54;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr const char* GUIDE_ARROW = "8";

// Empty until the city data has arrived; the header then shows just the label.
std::string cityName() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
}

}  // namespace

CentralCitySkin::CentralCitySkin() {
    showBg = true;
}

CentralCitySkin::~CentralCitySkin() = default;

void CentralCitySkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = containerViewWidth();
    const auto text = [&](double y, bool bold) {
        // Leaves room for the button: at a width of 640 the text runs from 20 to 450 and the
        // button starts at 470.
        auto field = std::make_shared<engine::JTextField>(width - BUTTON_WIDTH - 3 * SIDE, LINE_HEIGHT, "",
                                                          TEXT_COLOUR, bold);
        field->setFontSize(19);
        field->setHAlign(rt::HAlign::Left);
        field->setX(SIDE);
        field->setY(y);
        _container->addChild(field);
        return field;
    };
    _nameText = text(6, true);
    _kingdomText = text(6 + LINE_HEIGHT, false);
    _positionText = text(6 + 2 * LINE_HEIGHT, false);
    update(cityName());
    // Without a player the kingdom and both coordinates show as 0.
    const int64_t kingdom = CityData::player ? CityData::player->serverGroup : 0;
    const int64_t x = CityData::player ? CityData::player->sPosX : 0;
    const int64_t y = CityData::player ? CityData::player->sPosY : 0;
    _kingdomText->setText(TypeTexts::word("buildCommonname001.kingdom") + CityLogic::getServerName(kingdom));
    _positionText->setText(TypeTexts::word("buildCommonname001.posion") + TypeTexts::word("Z_KXY") + ":" +
                           std::to_string(kingdom) + " :" + std::to_string(x) + " :" + std::to_string(y));

    _renameBtn = std::make_shared<GreenButton>(TypeTexts::word("buildCommonname001.changeName"), BUTTON_WIDTH,
                                               BUTTON_HEIGHT);
    _renameBtn->setX(width - BUTTON_WIDTH - SIDE);
    // Centres the button in the header: (96 - 54) / 2 = 21.
    _renameBtn->setY((HEADER_HEIGHT - BUTTON_HEIGHT) / 2);
    _container->addChild(_renameBtn);
    _renameListener =
        _renameBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onRename(); });

    // The page gets what is left under the header, and at least 1, so a very low panel never asks
    // for a zero or negative height.
    _page = std::make_shared<CentralCityPage>(
        width - 2 * SIDE, std::max(1.0, double(containerViewHeight()) - HEADER_HEIGHT - SIDE / 2));
    _page->setX(SIDE);
    _page->setY(HEADER_HEIGHT);
    _container->addChild(_page);

    _registration = InterFaceRegistration(this);
    _container->setTouchable(false);
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        // The callback tests this weak pointer before it touches any member, since `this` may be
        // gone by then.
        std::weak_ptr<bool> alive = _alive;
        _openCall = juggler->delayCall(
            [this, alive] {
                if (alive.expired()) return;
                _openCall.reset();
                afterOpening();
            },
            GUIDE_DELAY);
    }
}

void CentralCitySkin::afterOpening() {
    // Comes before the checks below, because the panel must take touches even when no guide is
    // due.
    if (_container) _container->setTouchable(true);
    if (_buildLevel < GUIDE_LEVEL) return;
    const rt::Value shown = LocalStore::get(GUIDE_KEY);
    // A missing or non-numeric flag counts as not shown yet.
    if (shown.isNumber() && shown.asDouble() > 0) return;
    std::weak_ptr<bool> alive = _alive;
    NoobView::show(TypeTexts::word("changeNameGuide"), "", [this, alive] {
        if (!alive.expired()) onGuideClosed();
    });
    // Stored as soon as the guide is up, not when it closes, so leaving the panel midway does not
    // bring the guide back next time.
    LocalStore::put(GUIDE_KEY, rt::Value(1));
}

void CentralCitySkin::onGuideClosed() {
    // The arrow is placed by the button's bounds on the stage, so there is nothing to point at
    // once the button has left it.
    if (!_renameBtn || !_renameBtn->stage()) return;
    NoobView::showArrow(_renameBtn->getBounds(_renameBtn->stage()), std::string(GUIDE_ARROW));
    // Tells dispose that the arrow is still up and has to be hidden with the panel.
    _arrowShown = true;
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    std::weak_ptr<bool> alive = _alive;
    // Listening starts only after the delay, so a touch in the first 0.3 seconds, such as the one
    // that closed the guide, leaves the arrow up.
    _listenCall = juggler->delayCall(
        [this, alive] {
            if (alive.expired()) return;
            _listenCall.reset();
            rt::Stage* onStage = _renameBtn ? _renameBtn->stage() : nullptr;
            if (!onStage) return;
            // Listens on the stage, not the panel, so a press anywhere counts. Only the start of a
            // touch hides the arrow, and it does so once.
            _stageTouch = onStage->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
                if (!static_cast<rt::TouchEvent&>(e).getTouch(nullptr, rt::TouchPhase::BEGAN)) return;
                _stageTouch.reset();
                _arrowShown = false;
                NoobView::hideArrowRect();
            });
        },
        GUIDE_DELAY);
}

void CentralCitySkin::update(const std::string& name) {
    // A new name that comes before the label exists, or after dispose, is ignored here.
    if (_nameText) _nameText->setText(TypeTexts::word("buildCommonname001.cityName") + name);
}

void CentralCitySkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void CentralCitySkin::onRename() {
    RenameEntry::city().open();
}

void CentralCitySkin::dispose() {
    // Goes first: from here on the delayed calls and the guide's closing callback find the panel
    // expired.
    _alive.reset();
    _registration.reset();
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        if (_openCall) juggler->remove(_openCall);
        if (_listenCall) juggler->remove(_listenCall);
    }
    _openCall.reset();
    _listenCall.reset();
    _stageTouch.reset();
    // The arrow belongs to NoobView, not to this view's children, so it would outlast the panel.
    // The flag keeps this from hiding an arrow that the panel did not show.
    if (_arrowShown) NoobView::hideArrowRect();
    _renameListener.reset();
    // The page needs its own dispose call, which stops its timer listener.
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    if (_renameBtn) _renameBtn->dispose();
    _renameBtn.reset();
    _nameText.reset();
    _kingdomText.reset();
    _positionText.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
