/*
 * Draws the kingdom picture with its labels and city marker, and turns a tap into a camera move.
 * initialize builds the view, scrolls to the marker and starts the opening zoom; taps count only
 * once that zoom has ended and set `_ready`. A touch then passes through touchBegan, touchMoved
 * and touchEnded, and a valid tap starts a second zoom that ends in jump, which sends the tile and
 * closes. Both zooms share one tween slot, which dispose must clear.
 */
#include "game/module/map/miniMap/view/MiniMapSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/data/CityData.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/miniMap/logic/MiniMapGeometry.h"
#include "game/net/core/LanguageText.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

// Positions are in the picture's own pixels, because the labels scroll in the same container as
// the picture.
struct ZoneLabel {
    const char* key;
    double x, y;
};
constexpr std::array<ZoneLabel, 5> ZONES = {{{"miniMap.des5", 432, 378},
                                             {"miniMap.des4", 484, 301},
                                             {"miniMap.des3", 536, 224},
                                             {"miniMap.des2", 588, 127},
                                             {"miniMap.des1", 640, 50}}};
constexpr double BOTTOM_ROOM = 200;

}  // namespace

MiniMapSkin::MiniMapSkin(std::function<void()> close)
    : engine::SkinBase("spr_MainBase"), _close(std::move(close)) {}

MiniMapSkin::~MiniMapSkin() {
    _disposed = true;
}

void MiniMapSkin::initialize() {
    engine::SkinBase::initialize();
    // The frame's layout is not shown: the mini map draws its own view.
    mShow = std::make_shared<rt::Sprite>();
    const double viewWidth = engine::StageConstants::stageWidth;
    // The lower bound keeps the view's height positive on a stage of 200 px or less.
    const double viewHeight = std::max(1.0, engine::StageConstants::stageHeight - BOTTOM_ROOM);
    _scroll = std::make_shared<engine::JScrollContainer>(viewWidth, viewHeight);
    _scroll->setHorizontalScrollPolicy(rt::ScrollPolicy::AUTO);
    _scroll->setHasElasticEdges(false);
    mShow->addChild(_scroll);
    auto frame = engine::SkinAssets::s9("s9_mapBlack", viewWidth, viewHeight);
    // The frame lies over the scroll container, so it must let touches through or no tap or drag
    // would reach the map.
    frame->setTouchable(false);
    mShow->addChild(frame);

    _picture = engine::SkinAssets::image("img_bigMap");
    _scroll->addChild(_picture);
    _labels = std::make_shared<rt::Sprite>();
    _labels->setTouchable(false);
    for (const ZoneLabel& zone : ZONES) {
        auto plate = engine::SkinAssets::image("img_mapTitle");
        plate->setX(zone.x);
        plate->setY(zone.y);
        _labels->addChild(plate);
        auto text = std::make_shared<engine::JTextField>(plate->width(), plate->height(),
                                                         languageText(zone.key), 0xFFFFFF);
        text->setFontSize(text->fontSize() + 2);
        text->setVAlign(rt::VAlign::Top);
        text->setX(zone.x);
        text->setY(zone.y);
        _labels->addChild(text);
    }
    _scroll->addChild(_labels);
    _marker = engine::SkinAssets::image("img_mapIcon");
    _marker->setTouchable(false);
    // Without a player the marker falls back to tile (0, 0), which is the picture point (40, 40).
    const PlayerVo* player = CityData::player.get();
    const rt::Point at = MiniMapGeometry::mapToPicture(
        MiniMapGeometry::tileToMap(player ? player->sPosX : 0, player ? player->sPosY : 0));
    // Centres the marker on the city and puts its lower edge 8 px below the city's point.
    _marker->setX(at.x - _marker->width() / 2);
    _marker->setY(at.y - _marker->height() + MARKER_FOOT);
    _scroll->addChild(_marker);
    // Its own way out, at the view's top right: the map button may be out of reach.
    _closeButton = std::make_shared<CloseButton>();
    _closeButton->setX(viewWidth - _closeButton->width() - CLOSE_MARGIN);
    _closeButton->setY(CLOSE_MARGIN);
    _closeListener = _closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_close) _close();
    });
    mShow->addChild(_closeButton);

    _scroll->validate();
    // Aims to bring the marker to the view's middle, but stays within the picture. With a 600 px
    // view and a 1100 px picture, a marker at x 900 asks for 600 and gets 500; a picture smaller
    // than the view gives 0.
    _scroll->scrollToPosition(
        std::min(std::max(0.0, _picture->width() - viewWidth), std::max(0.0, _marker->x() - viewWidth / 2)),
        std::min(std::max(0.0, _picture->height() - viewHeight),
                 std::max(0.0, _marker->y() - viewHeight / 2)));

    _touchListener = _scroll->viewPort()->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
        auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
        if (!touch || touch->getTouches(nullptr).size() > 1) return;
        const rt::Touch* t = touch->getTouch(_scroll->viewPort().get());
        if (!t) return;
        const rt::Point stage{t->globalX(), t->globalY()};
        if (t->phase() == rt::TouchPhase::BEGAN)
            touchBegan(stage);
        else if (t->phase() == rt::TouchPhase::MOVED)
            touchMoved(stage);
        else if (t->phase() == rt::TouchPhase::ENDED)
            touchEnded(stage);
    });

    // The zoom scales the picture alone, so labels and marker would stand in the wrong places
    // until it is back at scale 1.
    showMarks(false);
    zoom({_marker->x(), _marker->y()}, ZOOM, 1, [this] {
        showMarks(true);
        _ready = true;
    });
}

// Scales the picture around `pivot`, then runs `done`. Setting pivot and position to the same
// point keeps that point still at any scale: with pivot x 500 and scale 3, picture x 510 is drawn
// at 530.
void MiniMapSkin::zoom(const rt::Point& pivot, double from, double to, std::function<void()> done) {
    // Kept as a member so that dispose removes the tween from the same juggler it was added to.
    _juggler = engine::StageConstants::frameJuggler();
    _picture->setPivotX(pivot.x);
    _picture->setPivotY(pivot.y);
    _picture->setX(pivot.x);
    _picture->setY(pivot.y);
    _picture->setScaleX(from);
    _picture->setScaleY(from);
    // No tween can run without a juggler, so the follow-up step is called at once, before zoom
    // returns.
    if (!_juggler) {
        done();
        return;
    }
    _tween = std::make_shared<rt::Tween>(_picture, ZOOM_TIME);
    _tween->scaleTo(to);
    // A tween that ends after the mini map is gone does nothing.
    _tween->setOnComplete([this, done = std::move(done)] {
        if (!_disposed) done();
    });
    _juggler->add(_tween);
}

void MiniMapSkin::showMarks(bool value) {
    _labels->setVisible(value);
    _marker->setVisible(value);
}

void MiniMapSkin::touchBegan(const rt::Point& stage) {
    _began = stage;
    _armed = true;
}

// Each axis is checked alone: 8 px across and 8 px down is still a tap, 11 px on one axis is a
// drag. Moving back does not arm the touch again; only a new touch does.
void MiniMapSkin::touchMoved(const rt::Point& stage) {
    if (_began && (std::abs(stage.x - _began->x) > TAP_SLOP || std::abs(stage.y - _began->y) > TAP_SLOP))
        _armed = false;
}

void MiniMapSkin::touchEnded(const rt::Point& stage) {
    if (!_armed || !_ready) return;
    _armed = false;
    // The parent's coordinates include the scroll offset. At scale 1 they equal the picture's own
    // pixels, because pivot and position are the same point.
    const rt::Point p = _picture->parent() ? _picture->parent()->globalToLocal(stage) : stage;
    // Leaves before `_ready` is cleared, so a tap in the margin does not block the next one.
    if (!MiniMapGeometry::tapTarget(p)) return;
    // Blocks further taps during the zoom. Nothing sets it again, since jump ends by closing the
    // mini map.
    _ready = false;
    showMarks(false);
    zoom(p, 1, ZOOM, [this, p] { jump(p); });
}

// Works from the picture point saved at the tap, so the zoom does not affect the tile. Closing
// comes last because it can lead to this skin's disposal.
void MiniMapSkin::jump(const rt::Point& picture) {
    _picture->setScaleX(1);
    _picture->setScaleY(1);
    if (auto tile = MiniMapGeometry::tapTarget(picture))
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(CountryMarchEvent::GOTO_ISO_POS, false, *tile);
    if (_close) _close();
}

// The flag is set first, so a zoom callback that still fires does nothing. The tween is then taken
// off the juggler, which would otherwise go on scaling the picture.
void MiniMapSkin::dispose() {
    _disposed = true;
    _touchListener = rt::ScopedListener();
    _closeListener = rt::ScopedListener();
    if (_tween && _juggler) _juggler->remove(_tween.get());
    _tween.reset();
    _close = nullptr;
    engine::SkinBase::dispose();
}

}  // namespace game
