#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JProgressBar;
class JTextField;
}  // namespace engine

namespace game {

class TitleIconText;
class TitleRed;

// The repair tab's fee block: the title `fee` over five fee cells in the
// stock order, then the damaged-traps bar against the capacity beside the
// chosen total.
class WallHospitalItemPage : public engine::BaseSprite {
public:
    WallHospitalItemPage(double width, double height);

    double getHeight() const { return _height; }
    // The five fee texts back to "0".
    void changeTTlist();
    void showFees(const std::array<uint64_t, 5>& fees);
    // held/capacity; an empty bar without capacity.
    void setCapacity(uint64_t held, uint32_t capacity);

    const std::array<std::shared_ptr<engine::JTextField>, 5>& ttList() const { return _ttList; }
    const std::shared_ptr<TitleIconText>& tt1() const { return _tt1; }
    const std::shared_ptr<engine::JProgressBar>& probarTime() const { return _probarTime; }
    double barY() const { return _barY; }

    void dispose() override;

private:
    double _height = 0;
    double _barY = 0;
    std::shared_ptr<TitleRed> _title;
    std::array<std::shared_ptr<engine::JTextField>, 5> _ttList;
    std::shared_ptr<TitleIconText> _tt1;
    std::shared_ptr<engine::JProgressBar> _probarTime;
};

}  // namespace game
