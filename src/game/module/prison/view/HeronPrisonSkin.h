#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine
namespace rt {
class Image;
}

namespace game {

class HeroFencePage;
class ProgressTime;

// The view of the prisoner panel, titled "prison.prison": under the fence's
// top bar the general's name and its owner, the general behind the fence,
// the release (blue) and execution (red) countdowns, and the buttons write,
// release and execute along the bottom.
class HeronPrisonSkin : public PanelBaseSkin {
public:
    static constexpr double BUTTON_WIDTH = 175;
    static constexpr double BUTTON_HEIGHT = 65;
    static constexpr double BAR_HEIGHT = 28;

    HeronPrisonSkin();
    ~HeronPrisonSkin() override;

    const std::shared_ptr<HeroFencePage>& fence() const { return _fence; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& ownerText() const { return _owner; }
    const std::shared_ptr<engine::JTextField>& releaseCaption() const { return _releaseCaption; }
    const std::shared_ptr<engine::JTextField>& executeCaption() const { return _executeCaption; }
    const std::shared_ptr<ProgressTime>& releaseBar() const { return _releaseBar; }
    const std::shared_ptr<ProgressTime>& executeBar() const { return _executeBar; }
    const std::shared_ptr<engine::JButton>& mailBtn() const { return _mailBtn; }
    const std::shared_ptr<engine::JButton>& releaseBtn() const { return _releaseBtn; }
    const std::shared_ptr<engine::JButton>& executeBtn() const { return _executeBtn; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void placeFence();

    std::shared_ptr<rt::Image> _top;
    std::shared_ptr<HeroFencePage> _fence;
    std::shared_ptr<engine::JTextField> _name, _owner, _releaseCaption, _executeCaption;
    std::shared_ptr<ProgressTime> _releaseBar, _executeBar;
    std::shared_ptr<engine::JButton> _mailBtn, _releaseBtn, _executeBtn;
    rt::ScopedListener _fenceListener;
    double _fenceBottom = 0;
};

}  // namespace game
