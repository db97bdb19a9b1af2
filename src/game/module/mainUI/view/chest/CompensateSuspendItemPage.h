#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace game {

class ChestCDInfoReceiveVo;

// The activity chest's contents, three to a row, scrolling up and down when
// they are more than the page shows: each item line with its picture and,
// under it, its name and count. Lines that name no item are left out.
class CompensateSuspendItemPage : public engine::JScrollContainer {
public:
    static constexpr double CELL = 100;
    static constexpr double ROW = 150;  // a cell with its two text lines

    CompensateSuspendItemPage(double width, double height);

    // Shows that chest's lines; none for null.
    void update(const std::shared_ptr<const ChestCDInfoReceiveVo>& chest);
    // The cell texts in order (name, line break, "x" count), for tests and pictures.
    const std::vector<std::string>& labels() const { return _labels; }

private:
    double _width;
    std::vector<std::string> _labels;
};

}  // namespace game
