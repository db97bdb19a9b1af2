/*
 * Gives the overlay layers of the country map their common workings: listening to events, asking
 * whether an object is in view, and keeping items on the display list only while they can be seen.
 * A derived layer sets its view handlers in its constructor, and `follow` then connects them to
 * the object layer. With a map, items go to `_inView`, and `update` settles which of them are
 * shown; without one they are plain children. Listeners are held in one list, which `dispose`
 * empties.
 */
#include "game/module/map/country/view/CountryOverlayLayer.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/MovieClip.h"

namespace game {

CountryOverlayLayer::CountryOverlayLayer(std::shared_ptr<engine::IsoMap> map) : _map(std::move(map)) {
    setTouchable(false);
}

std::string CountryOverlayLayer::cellKey(uint32_t x, uint32_t y) {
    return std::to_string(x) + "_" + std::to_string(y);
}

// Fractions are cut off and values at or below zero become 0, so (90.7, -3) gives "90_0". The test
// also keeps negative numbers out of the cast, which is undefined for them.
std::string CountryOverlayLayer::cellKey(const rt::Point& cell) {
    return cellKey(cell.x > 0 ? uint32_t(cell.x) : 0, cell.y > 0 ? uint32_t(cell.y) : 0);
}

// The listener lasts as long as its entry in `_listeners`. If there is no event bus at the time of
// the call, nothing is registered and no later attempt is made.
void CountryOverlayLayer::listen(const std::string& type, std::function<void(rt::Event&)> handler) {
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.push_back(bus->addEventListener(type, std::move(handler)));
}

void CountryOverlayLayer::listenBuild(const std::string& type, BuildHandler handler) {
    listen(type, [handler = std::move(handler)](rt::Event& e) {
        const auto* data = e.dataAs<CountryBuildEventData>();
        if (!data) return;
        // Looked up when the event arrives, so the handler works on the record as it is then and
        // not as it was at registration.
        MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(data->mapId64);
        if (build) handler(*data, *build);
    });
}

void CountryOverlayLayer::follow(const std::shared_ptr<CountryBuildLayer>& objects) {
    _objects = objects;
    if (!objects) return;
    // The handlers are tested once, here: one set after this call would get no listener. Hence
    // they belong in the constructor, before `follow`.
    if (_intoView)
        _listeners.push_back(
            objects->addEventListener(CountryBuildLayer::OBJECT_INTO_VIEW, [this](rt::Event& e) {
                const auto* data = e.dataAs<CountryBuildEventData>();
                MapInfoData::Build build =
                    data ? MapInfoData::getInstnace().getVoById64(data->mapId64) : nullptr;
                if (build) _intoView(*data, *build);
            }));
    // Passes on the event's data without asking the store, so that a cell can be cleared even when
    // its object's record is already gone.
    if (_outOfView)
        _listeners.push_back(
            objects->addEventListener(CountryBuildLayer::OBJECT_OUT_OF_VIEW, [this](rt::Event& e) {
                if (const auto* data = e.dataAs<CountryBuildEventData>()) _outOfView(*data);
            }));
}

// True for every object while no object layer is followed, or once it is gone. Negative cells are
// out of view, and are ruled out before the casts to unsigned, which would not be valid for them.
bool CountryOverlayLayer::objectInView(const CountryBuildEventData& at) const {
    auto objects = _objects.lock();
    return !objects || (at.isoPos.x >= 0 && at.isoPos.y >= 0 &&
                        objects->inView(uint32_t(at.isoPos.x), uint32_t(at.isoPos.y)));
}

// Zero without a map or after the map has gone, as for the height below.
double CountryOverlayLayer::tileWidth() const {
    return map() ? map()->tileWidth() : 0;
}

double CountryOverlayLayer::tileHeight() const {
    return map() ? map()->tileHeight() : 0;
}

rt::Point CountryOverlayLayer::stagePosOf(uint32_t x, uint32_t y) const {
    return engine::IsoUtils::isoToScreen2({double(x), double(y)}, map() ? map()->tileHeight() : 0);
}

void CountryOverlayLayer::putOnMap(const rt::DisplayObjectPtr& item) {
    if (map())
        _inView.add(item);
    else
        addChild(item);
}

// Asks `_inView` first and not the map, which may have gone since the item was placed. An item it
// does not hold is removed only if it is a child of this layer; null is ignored.
void CountryOverlayLayer::takeOffMap(const rt::DisplayObject* item) {
    if (_inView.holds(item))
        _inView.remove(item);
    else if (item && item->parent() == this)
        removeChild(item);
}

void CountryOverlayLayer::movedOnMap(const rt::DisplayObject* item) {
    _inView.moved(item);
}

void CountryOverlayLayer::forEachOnView(const std::function<void(rt::DisplayObject&)>& visit) const {
    if (!map()) {
        for (const rt::DisplayObjectPtr& child : children()) visit(*child);
        return;
    }
    for (const rt::DisplayObjectPtr& item : _inView.shown())
        if (item->parent() == this) visit(*item);
}

void CountryOverlayLayer::onComingIntoView(engine::InViewChildren::ItemHandler handler) {
    _inView.onEnter(std::move(handler));
}

void CountryOverlayLayer::onGoingOutOfView(engine::InViewChildren::ItemHandler handler) {
    _inView.onLeave(std::move(handler));
}

// Works through the enter and leave handlers, so clips must be placed with `putOnMap` on a layer
// that has a map. Items that are not movie clips are left alone, and the juggler is asked for each
// time because there may be none.
void CountryOverlayLayer::playOnlyInView() {
    onComingIntoView([](const rt::DisplayObjectPtr& item) {
        auto juggler = engine::StageConstants::frameJuggler();
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(item); clip && juggler) juggler->add(clip);
    });
    onGoingOutOfView([](const rt::DisplayObjectPtr& item) {
        auto juggler = engine::StageConstants::frameJuggler();
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(item); clip && juggler)
            juggler->remove(clip);
    });
}

// Does no work without a map or without items. With a tile height of 32, the shown area is asked
// for with 128.
void CountryOverlayLayer::update() {
    // Two tiles' height of margin, as the object layer keeps: tall pictures of cells just outside show.
    if (map() && _inView.size() > 0) _inView.show(map()->shownArea(4.0 * tileHeight()));
}

void CountryOverlayLayer::dispose() {
    // Set first, so that a callback arriving from here on can see that the layer is finished.
    _disposed = true;
    _listeners.clear();
    // The list lets go of its items before the base class disposes the layer they were shown on.
    // Derived layers must take down their own clips before calling this.
    _inView.forget();
    BaseSpriteWith::dispose();
}

}  // namespace game
