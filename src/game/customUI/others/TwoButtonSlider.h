#pragma once

#include <functional>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JSlider;
}

namespace game {

class GreenButton;

// A horizontal slider between a minus and a plus button for choosing an
// amount. The buttons do nothing by themselves: owners listen to them.
// Make it with `ViewBaseSkin::create`.
class TwoButtonSlider : public engine::ViewBaseSkin {
public:
    static constexpr double DEFAULT_MAXIMUM = 550000;

    explicit TwoButtonSlider(double viewWidth, std::function<void()> sliderChangeHandler = {});
    ~TwoButtonSlider() override;

    std::shared_ptr<GreenButton> btn;
    std::shared_ptr<engine::JSlider> slider;
    std::shared_ptr<GreenButton> btn2;

    double value() const;
    void setValue(double value);

    void dispose() override;

protected:
    void initilize() override;

private:
    std::function<void()> _sliderChangeHandler;
    rt::ScopedListener _sliderListener;
};

}  // namespace game
