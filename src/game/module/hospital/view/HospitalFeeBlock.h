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

// The fee block over a treatment or repair list: the title `fee` and five
// fee cells in the stock order, then the capacity bar beside the chosen
// total. Where the title goes is the owner's room: on its own strip over
// the cells, beside them on their row (short rooms), left out where the
// block has only a corner of the panel, or as a ribbon on a banner over a
// background of its own (the wall's repair header).
class HospitalFeeBlock : public engine::BaseSprite {
public:
    enum class Title { Above, Beside, None, Banner };
    static constexpr double SIDE = 20;

    // `side`: the margin left and right of the block's parts.
    HospitalFeeBlock(double width, Title title, double side = SIDE);

    // The height a block with that title takes.
    static double heightFor(Title title);

    // The block's height: the bottom of the capacity row.
    double getHeight() const override { return _height; }
    double barY() const { return _barY; }
    // The five fee texts back to "0".
    void changeTTlist();
    void showFees(const std::array<uint64_t, 5>& fees);
    // held/capacity; an empty bar without capacity.
    void setCapacity(uint64_t held, uint32_t capacity);
    void showChosen(uint64_t value);
    // The capacity bar and the chosen total, hidden while a job's bar takes their place.
    void showCapacityRow(bool visible);

    const std::array<std::shared_ptr<engine::JTextField>, 5>& ttList() const { return _ttList; }
    const std::shared_ptr<TitleIconText>& tt1() const { return _tt1; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JProgressBar>& probarTime() const { return _probarTime; }

    void dispose() override;

private:
    void buildBanner(double width, double side);
    void buildCells(double x, double y, double width, double height, double fontSize);
    void buildBar(double x, double width);

    double _height = 0;
    double _barY = 0;
    std::shared_ptr<TitleRed> _title;
    std::array<std::shared_ptr<engine::JTextField>, 5> _ttList;
    std::shared_ptr<TitleIconText> _tt1;
    std::shared_ptr<engine::JProgressBar> _probarTime;
};

}  // namespace game
