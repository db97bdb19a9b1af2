#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JTextField;
}

namespace game {

// A bar with a white text at each end. Make it with `ViewBaseSkin::create`.
class TwoHeadText : public engine::ViewBaseSkin {
public:
    explicit TwoHeadText(double viewWidth, double viewHeight = 30) : ViewBaseSkin(viewWidth, viewHeight) {}

    std::shared_ptr<engine::JTextField> left;
    std::shared_ptr<engine::JTextField> right;

protected:
    void initilize() override;
};

}  // namespace game
