#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JProgressBar;
class JTextField;
}  // namespace engine

namespace game {

// The player's energy line: a bar with "energy: current/most", the time
// until it is full (refreshed every second from its building until it is
// full; a bar built full stays as it is) and a plus that opens the energy
// items, or tells that the energy is full. Make it with
// `ViewBaseSkin::create<HeroEnergySkin>(width)`.
class HeroEnergySkin : public engine::ViewBaseSkin {
public:
    static constexpr double HEIGHT = 40;

    explicit HeroEnergySkin(double viewWidth) : ViewBaseSkin(viewWidth, HEIGHT) {}
    ~HeroEnergySkin() override;

    void refresh();
    // The one-second tick while the energy is short.
    void onNewTime();
    bool ticking() const { return _ticking; }
    void onAdd();

    const std::shared_ptr<engine::JTextField>& energyText() const { return _text; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    const std::shared_ptr<engine::JButton>& addButton() const { return _add; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JProgressBar> _bar;
    std::shared_ptr<engine::JTextField> _text, _time;
    std::shared_ptr<engine::JButton> _add;
    rt::ScopedListener _tick, _addListener;
    bool _ticking = false;
};

}  // namespace game
