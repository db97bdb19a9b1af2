#pragma once

#include <memory>
#include <vector>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryClear.h"
#include "game/module/map/country/interfaces/ICountryMarchAdd.h"
#include "game/module/map/country/interfaces/ICountryMarchDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchUpdate.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"

namespace engine {
class IsoMap;
}

namespace game {

// The route lines of the country map: a line of footprints for every march
// of the kingdom on view that the march rules show, from its source cell's
// centre to its target's; the followed march shows its line while followed.
// Each frame only the lines crossing the view are realised. "clear_lay_data"
// (a kingdom switch) drops the lines of the kingdom left.
class CountryMarchLayer : public engine::BaseSpriteWith<engine::IIsoLayer>,
                          public ICountryMarchAdd,
                          public ICountryMarchUpdate,
                          public ICountryMarchDisappare,
                          public ICountryClear {
public:
    // The view rectangle is this much smaller than the screen, each way.
    static constexpr double VIEW_INSET = 10;

    explicit CountryMarchLayer(const std::shared_ptr<engine::IsoMap>& map);

    void setData(const std::vector<uint32_t>&) override {}
    void update() override;
    bool isSort() const override { return false; }

    void addMarch(const MapMarchDataReceiveVo& vo) override;
    void updateMarch(const MapMarchDataReceiveVo& vo) override;
    void disappareMarch(const MapMarchDisappareReceiveVo& vo) override;
    void clearCountry() override;
    void dispose() override;

    // The map rectangle the lines are realised in: the screen at the camera,
    // over the zoom, less the inset.
    rt::Rectangle viewRect() const;

private:
    rt::Point cellCentre(uint32_t x, uint32_t y) const;
    void onShowFollow();
    void onHideFollow(rt::Event& e);

    // The map is this layer's parent: held weakly, or the two would keep each other alive.
    std::shared_ptr<engine::IsoMap> map() const { return _map.lock(); }
    std::weak_ptr<engine::IsoMap> _map;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
