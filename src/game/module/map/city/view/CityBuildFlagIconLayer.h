#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/module/map/city/view/CityLayerBase.h"

namespace rt {
class Image;
}

namespace game {

class CityMap;

// The status flags over the buildings: wounded troops at the hospitals and
// wall units at the wall, the idle academy, forge and barracks, prisoners,
// the treasury's investment and the training ground's free recruit. Flags
// take no taps.
class CityBuildFlagIconLayer : public CityLayerBase {
public:
    // The scene is not used.
    explicit CityBuildFlagIconLayer(CityMap&) {}
    void initialize() override;

    // The flags standing now, over the buildings of each kind.
    const std::vector<std::shared_ptr<rt::Image>>& hospitalFlags() const { return _hospital; }
    const std::vector<std::shared_ptr<rt::Image>>& wallFlags() const { return _wall; }
    const std::vector<std::shared_ptr<rt::Image>>& barracksFlags() const { return _barracks; }
    rt::Image* academyFlag() const { return _academy.get(); }
    rt::Image* forgeFlag() const { return _forge.get(); }
    rt::Image* prisonFlag() const { return _prison.get(); }
    rt::Image* treasuryFlag() const { return _treasury.get(); }
    rt::Image* gymnosFlag() const { return _gymnos.get(); }

    void dispose() override;

private:
    using Flags = std::vector<std::shared_ptr<rt::Image>>;

    void evaluateAll();
    void hospital();
    void wall();
    void academy();
    void prison();
    void treasury();
    void gymnos();
    void forge();
    void barracks();

    // Flags over every building of a type.
    void drawOverAll(Flags& flags, uint32_t type, const std::string& picture);
    // A flag over the first building of a type; none when the city has none.
    void drawOverFirst(std::shared_ptr<rt::Image>& flag, uint32_t type, const std::string& picture);
    static void remove(Flags& flags);
    static void remove(std::shared_ptr<rt::Image>& flag);

    Flags _hospital, _wall, _barracks;
    std::shared_ptr<rt::Image> _academy, _forge, _prison, _treasury, _gymnos;
};

}  // namespace game
