#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/module/map/city/view/CityLayerBase.h"

namespace rt {
class MovieClip;
}

namespace game {

class BuildDataVo;

// The looping animation a building level has in the configuration, one per
// slot at most, on the slot's anchor.
class CityBuildEffectLayer : public CityLayerBase {
public:
    void initialize() override;

    // The clip shown for a slot, or null.
    rt::MovieClip* clipOf(uint32_t index) const;
    void dispose() override;

private:
    struct Shown {
        std::shared_ptr<rt::MovieClip> clip;
        uint32_t effect = 0;
    };
    struct Pending {
        uint64_t request = 0;
        uint32_t effect = 0;
    };

    void request(const BuildDataVo& record, uint32_t effect);
    void updateSlot(uint32_t index);
    void drop(uint32_t index);
    void clear();

    std::map<uint32_t, Shown> _clips;
    // The latest request of each slot still loading: older answers are not shown.
    std::map<uint32_t, Pending> _pending;
    uint64_t _nextRequest = 1;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
