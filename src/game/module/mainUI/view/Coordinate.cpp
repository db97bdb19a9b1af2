/*
 * Shows the camera's kingdom and tile in a band that fades in and out, and feeds camera drags to
 * the arrow that points home. Camera sync events reach sync(), which filters them, writes the text
 * and either starts a fade-in or restarts the wait. One pass runs fadeIn, hold, fadeOut: _showing
 * spans all of it, _fade is set while a tween runs, and _hold is the wait between the two. The
 * tweens and the delayed call sit in the frame juggler with callbacks that capture this, so
 * dispose has to take them out.
 */
#include "game/module/mainUI/view/Coordinate.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/customUI/hint/CityHint.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Quad.h"

namespace game {

Coordinate::Coordinate() {
    const double w = engine::StageConstants::stageWidth;
    auto band = std::make_shared<rt::Quad>(w, HEIGHT, 0x000000);
    band->setAlpha(0.5);
    addChild(band);
    _text = HudSupport::label(220, HEIGHT, "", 20);
    _text->setHAlign(rt::HAlign::Center);
    _text->setVAlign(rt::VAlign::Center);
    _text->setX((w - 220) / 2);
    addChild(_text);
    setAlpha(0);
    setTouchable(false);
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    _listeners.emplace_back(
        bus->addEventListener(CountryMarchEvent::SYNC_CAMERA_COORDINATE, [this](rt::Event& e) {
            if (const auto* kxy = std::any_cast<CameraCoordinate>(&e.data())) sync(kxy->k, kxy->x, kxy->y);
        }));
    _listeners.emplace_back(bus->addEventListener(EventType::CAMERA_MOVE, [](rt::Event& e) {
        auto hint = CityHint::getInstace();
        if (!hint) return;
        const auto* camera = std::any_cast<CameraMove>(&e.data());
        const PlayerVo* player = CityData::player.get();
        if (!camera || !player) {
            hint->hide();
            return;
        }
        // Centre of the home tile in map pixels: columns are 256 apart, rows 64, and odd rows are
        // shifted by 128. Tile (10, 3) gives x = 2560 + 128 + 128 = 2816 and y = 192 + 64 = 256.
        const rt::Point home{256.0 * player->sPosX + (player->sPosY % 2 ? 128 : 0) + 128,
                             64.0 * player->sPosY + 64};
        hint->setPoint(rt::Point{camera->x, camera->y}, home);
    }));
}

void Coordinate::sync(int64_t k, int64_t x, int64_t y) {
    const CountryData& country = CountryData::getInstance();
    if (!_shown || !country.countrying || !country.followMarchId.empty()) return;
    if (k == _k && x == _x && y == _y) return;
    _k = k;
    _x = x;
    _y = y;
    _text->setText(HudSupport::word("Z_KXY") + ":" + std::to_string(k) + " :" + std::to_string(x) + " :" +
                   std::to_string(y));
    // Already up: the text changes in place and the full HOLD starts again. During the fade-in
    // there is no _hold yet; the end of that tween starts one.
    if (_showing) {
        if (_hold) _hold->reset([this] { fadeOut(); }, HOLD);
        return;
    }
    fadeIn();
}

void Coordinate::fadeIn() {
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    _showing = true;
    setAlpha(0);
    _fade =
        juggler->tween(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), FADE, {{"alpha", 1}});
    _fade->setOnComplete([this] {
        _fade.reset();
        if (auto j = engine::StageConstants::frameJuggler())
            _hold = j->delayCall([this] { fadeOut(); }, HOLD);
    });
}

void Coordinate::fadeOut() {
    auto juggler = engine::StageConstants::frameJuggler();
    if (_fade || !juggler) return;
    _fade =
        juggler->tween(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), FADE, {{"alpha", 0}});
    _fade->setOnComplete([this] {
        _fade.reset();
        _hold.reset();
        // Forgetting the tile lets the same one bring the band up again after it has faded.
        _k = _x = _y = 0;
        _showing = false;
    });
}

void Coordinate::dispose() {
    _listeners.clear();
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        if (_fade) juggler->remove(_fade);
        if (_hold) juggler->remove(_hold);
    }
    _fade.reset();
    _hold.reset();
    rt::Sprite::dispose();
}

}  // namespace game
