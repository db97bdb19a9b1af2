#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Timer;
}
namespace engine {
class ParticleBase;
}

namespace game {

// Rain or snow over the maps, by chance: every change draws precipitation
// with a chance of 30 % (snow in December and January, else rain) for three
// minutes, or clear weather for thirty; the clock ticks once a minute.
class Weather : public engine::BaseSprite {
public:
    static constexpr double TICK_MS = 60000;
    static constexpr double PRECIPITATION_CHANCE = 0.3;
    static constexpr uint32_t PRECIPITATION_TICKS = 3;
    static constexpr uint32_t CLEAR_TICKS = 30;

    // Starts the minute clock and draws the first weather.
    void initialize() override;
    // A new draw.
    void change();
    void dispose() override;

    uint32_t count() const { return _count; }
    uint32_t countTotal() const { return _countTotal; }
    // The effects, once made; whether each falls now.
    const std::shared_ptr<engine::ParticleBase>& rain() const { return _rain; }
    const std::shared_ptr<engine::ParticleBase>& snow() const { return _snow; }
    bool falling(const std::shared_ptr<engine::ParticleBase>& effect) const;

private:
    void tick();
    void fall(std::shared_ptr<engine::ParticleBase>& effect, const char* name);
    void clear(std::shared_ptr<engine::ParticleBase>& effect);

    std::shared_ptr<rt::Timer> _timer;
    rt::ScopedListener _onTick;
    uint32_t _count = 0;
    uint32_t _countTotal = 0;
    // December and January, months counted from 0.
    std::vector<int> _snowMonth = {11, 0};
    std::shared_ptr<engine::ParticleBase> _rain;
    std::shared_ptr<engine::ParticleBase> _snow;
};

}  // namespace game
