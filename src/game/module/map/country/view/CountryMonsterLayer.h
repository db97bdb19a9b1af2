#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryClear.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/view/CountryClipLoads.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace rt {
class MovieClip;
}

namespace game {

class ModeCfgVo;

// The animated models of the monsters and rebel armies in view of the
// country map, idle ("idel") while nobody owns them and attacking once
// somebody does, one per cell, loaded as the object is added in view or
// comes into view. A removal, or the object leaving the view, while the model
// loads cancels the load; once loaded, it drops the model and gives back its
// atlas use. The scene's stop (`clearCountry`), "clear_lay_data",
// "re_connet" and logout drop every model; a start rebuilds the models of the
// objects still placed in view (`showPlaced`). The tutorial's arrow may wait
// for a model to load.
class CountryMonsterLayer : public CountryOverlayLayer, public ICountryClear, public IDataDispose {
public:
    static constexpr const char* IDLE = "idel";
    static constexpr const char* ATTACK = "attack";

    explicit CountryMonsterLayer(const std::shared_ptr<engine::IsoMap>& map);

    // The model's atlas: MODE_PATH m/a/m_a_1, m the model number, a the action.
    static std::string atlasPath(const MapBuildReceiveVo& build);
    static bool serves(uint32_t kind);

    // Adds the models of these placed objects (as their add events would).
    void showPlaced(const std::vector<CountryBuildEventData>& placed);

    std::shared_ptr<rt::MovieClip> modelAt(const std::string& key) const;
    // The atlas noted for the cell (loading or loaded), or "".
    std::string pathAt(const std::string& key) const;
    size_t numModels() const { return _models.size(); }
    bool arrowWaits() const { return _noobWaiting; }

    void clearCountry() override;
    void dataDispose() override { clearCountry(); }
    void dispose() override;

private:
    void add(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void change(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void remove(const std::string& key);
    void show(const CountryBuildEventData& at, const std::string& path,
              const engine::MovieClipManager::Frames& frames);
    void pointTutorial();

    std::map<std::string, std::shared_ptr<rt::MovieClip>> _models;
    std::map<std::string, std::string> _paths;
    CountryClipLoads _loads;
    bool _noobWaiting = false;
    InterFaceRegistration _registration;
};

}  // namespace game
