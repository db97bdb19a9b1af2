#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoLayer.h"
#include "engine/isolib/InViewChildren.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryClear.h"
#include "game/module/map/country/interfaces/ICountryMarchAdd.h"
#include "game/module/map/country/interfaces/ICountryMarchDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchReach.h"
#include "game/module/map/country/interfaces/ICountryMarchUpdate.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class IsoMap;
}

namespace game {

class CountryArmy;

// The top layer of the country map: one army figure per march of the
// kingdom on view, re-aimed every frame so that it reaches its target cell
// at the march's end time. While it exists it tells the march rules where an
// army stands (`CountryData.mArmyPosFun`). "clear_lay_data" (a kingdom
// switch) drops the armies of the kingdom left.
class CountryArmyLayer : public engine::BaseSpriteWith<engine::IIsoLayer>,
                         public ICountryMarchAdd,
                         public ICountryMarchUpdate,
                         public ICountryMarchReach,
                         public ICountryMarchDisappare,
                         public ICountryClear {
public:
    explicit CountryArmyLayer(const std::shared_ptr<engine::IsoMap>& map);
    ~CountryArmyLayer() override;

    void setData(const std::vector<uint32_t>&) override {}
    void update() override;
    bool isSort() const override { return false; }

    void addMarch(const MapMarchDataReceiveVo& vo) override;
    void updateMarch(const MapMarchDataReceiveVo& vo) override;
    void reachMarch(const MapMarchDataReceiveVo& vo) override;
    void disappareMarch(const MapMarchDisappareReceiveVo& vo) override;
    void clearCountry() override;
    void dispose() override;

    // The army of that march, or null.
    std::shared_ptr<CountryArmy> army(const std::string& id) const;
    size_t numArmies() const { return _armys.size(); }
    // The cell under the march's army, or none without one.
    std::optional<rt::Point> armyCell(const std::string& id) const;

private:
    rt::Point cellCentre(uint32_t x, uint32_t y) const;
    // Step, mirror, row, rate, name, target and scene of an update.
    void aim(CountryArmy& army, const MapMarchDataReceiveVo& vo);
    void reaim(CountryArmy& army, const MapMarchDataReceiveVo& vo) const;
    void remove(const std::string& id);

    // The map is this layer's parent: held weakly, or the two would keep each other alive.
    std::shared_ptr<engine::IsoMap> map() const { return _map.lock(); }
    std::weak_ptr<engine::IsoMap> _map;
    std::map<std::string, std::shared_ptr<CountryArmy>> _armys;
    // Armies walk on however far from the view; only those in it are on the display list.
    engine::InViewChildren _inView{*this};
    rt::ScopedListener _clearListener;
    InterFaceRegistration _registration;
};

}  // namespace game
