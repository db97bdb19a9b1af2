#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryClear.h"
#include "game/module/map/country/interfaces/ICountryMarchAdd.h"
#include "game/module/map/country/interfaces/ICountryMarchDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchUpdate.h"
#include "game/module/map/country/view/CountryClipLoads.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace rt {
class MovieClip;
}

namespace game {

// A flag on the target cell of every march of the kingdom on view, its
// effect by whose march it is (own, alliance, other), at 12 frames a second
// and standing on the cell's centre, drawn and playing only while that
// cell stands in view. It moves with the march's target and
// goes with the march, when the scene stops and at "clear_lay_data" (a
// kingdom switch, as the armies and routes do).
class CountryFlagLayer : public CountryOverlayLayer,
                         public ICountryMarchAdd,
                         public ICountryMarchUpdate,
                         public ICountryMarchDisappare,
                         public ICountryClear {
public:
    static constexpr double FLAG_FPS = 12;

    explicit CountryFlagLayer(const std::shared_ptr<engine::IsoMap>& map);

    void addMarch(const MapMarchDataReceiveVo& vo) override;
    void updateMarch(const MapMarchDataReceiveVo& vo) override;
    void disappareMarch(const MapMarchDisappareReceiveVo& vo) override;
    void clearCountry() override;
    void dispose() override;

    std::shared_ptr<rt::MovieClip> flagOf(const std::string& marchId) const;
    uint32_t effectOf(const std::string& marchId) const;
    size_t numFlags() const { return _flags.size(); }
    size_t numPending() const { return _loads.numPending(); }

private:
    rt::Point cellCentre(uint32_t x, uint32_t y) const;
    void show(const std::string& id, uint32_t effectId, const engine::MovieClipManager::Frames& frames);
    void remove(std::string id);

    std::map<std::string, std::shared_ptr<rt::MovieClip>> _flags;
    std::map<std::string, uint32_t> _effects;
    CountryClipLoads _loads;
    InterFaceRegistration _registration;
};

}  // namespace game
