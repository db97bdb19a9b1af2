/*
 * Turns two hub events into short animations over the map: a number for a change of a monster's
 * nParam1, and a picture for a checkpoint result. Both take the same path: start() puts the object
 * on the layer at its cell, rise() builds the tween, and run() records the pair in _running and
 * hands the tween to the frame juggler. finish() takes the pair out again when the tween
 * completes. A picture goes through run() twice, since its rise is followed by a flight.
 */
#include "game/module/map/country/view/CountryBloodLayer.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Transitions.h"
#include "runtime/anim/Tween.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// The event may carry its record by shared pointer or by plain pointer. The result is null when it
// holds neither, and it is borrowed from the event, so handlers use it before they return.
template <typename T>
const T* recordOf(rt::Event& e) {
    if (const auto* shared = e.dataAs<std::shared_ptr<T>>()) return shared->get();
    return e.dataAs<T>();
}

}  // namespace

CountryBloodLayer::CountryBloodLayer(const std::shared_ptr<engine::IsoMap>& map) : CountryOverlayLayer(map) {
    listen(CountryBuildEvent::SHOW_BLOOD_BUILD, [this](rt::Event& e) {
        if (const auto* build = recordOf<MapBuildReceiveVo>(e)) showBlood(*build);
    });
    listen(CountryBuildEvent::SHOW_CHECKPOINT_RESULT, [this](rt::Event& e) {
        if (const auto* war = recordOf<CheckPointWarReceiveVo>(e)) showCheckpoint(*war);
    });
}

std::vector<std::shared_ptr<rt::DisplayObject>> CountryBloodLayer::floating() const {
    std::vector<std::shared_ptr<rt::DisplayObject>> out;
    for (const Running& running : _running) out.push_back(running.object);
    return out;
}

void CountryBloodLayer::showBlood(const MapBuildReceiveVo& updated) {
    if (updated.sObjType != CountryBuildLogic::MONSTER) return;
    MapInfoData::Build stored = MapInfoData::getInstnace().getVoById64(updated.i64MapDataID.toString());
    if (!stored) return;
    // The store must still hold the old record here: once overwritten, the change would be 0 and
    // nothing would float. Widening both sides first keeps a loss negative, so 380 against a
    // stored 500 shows "-120".
    const int64_t change = int64_t{updated.nParam1} - int64_t{stored->nParam1};
    if (change == 0) return;
    auto number = std::make_shared<NumbClip>();
    number->setNumb(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    start(number, updated.sPosX, updated.sPosY);
    run(rise(number, NUMBER_SCALE), number);
}

void CountryBloodLayer::showCheckpoint(const CheckPointWarReceiveVo& war) {
    const char* name = war.sResult == 0 || war.sResult == 2 ? SUCCESS : FAIL;
    const auto& pack = engine::Pools::swfAssetsManager;
    // Without the pack or the named element, an image with no texture stands in, so the rise and
    // the flight run the same way.
    std::shared_ptr<rt::DisplayObject> picture =
        pack && pack->hasElement(name) ? std::static_pointer_cast<rt::DisplayObject>(pack->createImage(name))
                                       : std::make_shared<rt::Image>(nullptr);
    picture->setName(name);
    start(picture, war.nPosX, war.nPosY);
    std::shared_ptr<rt::Tween> tween = rise(picture, PICTURE_SCALE);
    std::weak_ptr<rt::DisplayObject> weak = picture;
    const rt::Tween* key = tween.get();
    // Replaces the callback set by rise(): the pair leaves _running but the picture stays on the
    // layer, because fly() still has to move it.
    tween->setOnComplete([this, weak, key] {
        finish(key, false);
        if (auto object = weak.lock()) fly(object);
    });
    run(tween, picture);
}

void CountryBloodLayer::start(const std::shared_ptr<rt::DisplayObject>& object, uint32_t x, uint32_t y) {
    const rt::Point at = stagePosOf(x, y);
    object->setTouchable(false);
    // With a cell point of (400, 300) the object starts at (430, 270), and rise() then carries it
    // up to y 150.
    object->setX(at.x + START_X);
    object->setY(at.y + START_Y);
    object->setAlpha(START_ALPHA);
    addChild(object);
}

std::shared_ptr<rt::Tween> CountryBloodLayer::rise(const std::shared_ptr<rt::DisplayObject>& object,
                                                   double scale) {
    auto tween =
        std::make_shared<rt::Tween>(object, RISE_TIME, rt::Transition(rt::Transitions::EASE_OUT_BACK));
    // The target is taken from the object's present y, so start() must have placed it first.
    tween->animate("y", object->y() - RISE).fadeTo(1).scaleTo(scale);
    const rt::Tween* key = tween.get();
    tween->setOnComplete([this, key] { finish(key, true); });
    return tween;
}

void CountryBloodLayer::fly(const std::shared_ptr<rt::DisplayObject>& object) {
    const double w = engine::StageConstants::stageWidth, h = engine::StageConstants::stageHeight;
    // The corner is fixed on the stage but the tween moves within the layer, hence the conversion.
    // A 960 by 640 stage gives the stage point (875, 240).
    const rt::Point to = globalToLocal({w - CORNER_RIGHT, h - CORNER_BOTTOM});
    auto tween = std::make_shared<rt::Tween>(object, FLY_TIME);
    tween->moveTo(to.x, to.y).fadeTo(0.5).scaleTo(0.5);
    const rt::Tween* key = tween.get();
    tween->setOnComplete([this, key] { finish(key, true); });
    run(tween, object);
}

void CountryBloodLayer::run(const std::shared_ptr<rt::Tween>& tween,
                            const std::shared_ptr<rt::DisplayObject>& object) {
    _running.push_back({tween, object});
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(tween);
}

void CountryBloodLayer::finish(const rt::Tween* tween, bool takeOff) {
    auto it = std::find_if(_running.begin(), _running.end(),
                           [tween](const Running& running) { return running.tween.get() == tween; });
    if (it == _running.end()) return;
    // This copy keeps the object alive after its entry is erased, for the parent check and the
    // removal.
    std::shared_ptr<rt::DisplayObject> object = it->object;
    _running.erase(it);
    if (takeOff && object->parent() == this) removeChild(object.get());
}

void CountryBloodLayer::dispose() {
    auto juggler = engine::StageConstants::frameJuggler();
    for (const Running& running : _running) {
        // The callbacks hold a bare pointer to this layer, so the tweens leave the juggler before
        // the layer is torn down.
        if (juggler) juggler->remove(running.tween);
        if (running.object->parent() == this) removeChild(running.object.get());
    }
    _running.clear();
    CountryOverlayLayer::dispose();
}

}  // namespace game
