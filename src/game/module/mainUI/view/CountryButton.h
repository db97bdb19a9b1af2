#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JButton;
}

namespace game {

class WarButton;

// The country map's column: the mini map button at the left and the
// campaign report button at the right.
class CountryButton : public engine::BaseSprite {
public:
    explicit CountryButton(double height);

    const std::shared_ptr<WarButton>& warButton() const { return _war; }
    const std::shared_ptr<engine::JButton>& miniMapButton() const { return _miniMap; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _miniMap;
    std::shared_ptr<WarButton> _war;
};

}  // namespace game
