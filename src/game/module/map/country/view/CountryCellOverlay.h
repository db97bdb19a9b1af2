#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace game {

// An overlay layer holding one item per map cell that follows the objects
// in view: `added` at an object's add and as it comes into view, `changed`
// at its updates while in view (one off view changes nothing: its item is
// built afresh from the store as it comes into view), the item dropped as the
// object leaves the view, at its removal and, every one of them, at logout and
// at the layer's end. `release` gives a dropped item back (by default it is disposed).
template <typename Item>
class CountryCellOverlay : public CountryOverlayLayer, public IDataDispose {
public:
    explicit CountryCellOverlay(const std::shared_ptr<engine::IsoMap>& map) : CountryOverlayLayer(map) {
        _registration = InterFaceRegistration(this);
        listenBuild(CountryBuildEvent::ADD_MAP_BUILD,
                    [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                        if (objectInView(at)) added(at, build);
                    });
        listenBuild(CountryBuildEvent::UPDATE_MAP_BUILD,
                    [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) {
                        if (objectInView(at)) changed(at, build);
                    });
        listenBuild(
            CountryBuildEvent::REMOVE_MAP_BUILD,
            [this](const CountryBuildEventData& at, MapBuildReceiveVo&) { remove(cellKey(at.isoPos)); });
        onObjectIntoView(
            [this](const CountryBuildEventData& at, MapBuildReceiveVo& build) { added(at, build); });
        onObjectOutOfView([this](const CountryBuildEventData& at) { remove(cellKey(at.isoPos)); });
    }

    std::shared_ptr<Item> itemAt(const std::string& key) const {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : it->second;
    }
    size_t numItems() const { return _items.size(); }

    void dataDispose() override { clear(); }
    void dispose() override {
        clear();
        _registration.reset();
        CountryOverlayLayer::dispose();
    }

protected:
    virtual void added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) = 0;
    virtual void changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) = 0;
    virtual void release(std::shared_ptr<Item> item) { item->dispose(); }

    void remove(const std::string& key) {
        auto it = _items.find(key);
        if (it == _items.end()) return;
        std::shared_ptr<Item> item = it->second;
        _items.erase(it);
        takeOffMap(item.get());
        release(std::move(item));
    }
    void clear() {
        while (!_items.empty()) remove(_items.begin()->first);
    }

    std::map<std::string, std::shared_ptr<Item>> _items;

private:
    InterFaceRegistration _registration;
};

}  // namespace game
