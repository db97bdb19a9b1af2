#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/module/map/country/view/CountryClipLoads.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace game {

class CountryTrans;

// The teleport effect where an object arrives ("TRANS_TO_MAP_BUILD") or
// leaves ("TRANS_AWAY_MAP_BUILD") by teleport: an arrival plays the clip
// forward and places the object (through `ICountryBuild`) only when it has
// played; a departure plays it backwards and places nothing. Without the
// effect's row an arrival is placed at once.
class CountryTransLayer : public CountryOverlayLayer {
public:
    static constexpr uint32_t TRANS_EFFECT = 99999;

    CountryTransLayer();

    const std::vector<std::shared_ptr<CountryTrans>>& clips() const { return _clips; }
    size_t numPending() const { return _loads.numPending(); }
    void dispose() override;

private:
    void request(const CountryBuildEventData& at, bool arrival);
    void play(const CountryBuildEventData& at, bool arrival, const engine::MovieClipManager::Frames& frames);
    void finish(const std::shared_ptr<CountryTrans>& clip);
    void takeOff(std::shared_ptr<CountryTrans> clip);
    static void place(const std::string& id);

    std::vector<std::shared_ptr<CountryTrans>> _clips;
    CountryClipLoads _loads;
    uint64_t _nextLoad = 1;
};

}  // namespace game
