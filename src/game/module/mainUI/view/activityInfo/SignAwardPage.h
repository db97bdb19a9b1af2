#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BaseSprite.h"

namespace game {

// The sign-in tab: the header picture and seven rows, for the player's
// current sign-in day and the six after it, each with that day's prizes.
// It shows only; it claims nothing.
class SignAwardPage : public engine::BaseSprite {
public:
    static constexpr double ROW_HEIGHT = 134;
    static constexpr uint32_t ROWS = 7;

    SignAwardPage(double width, double height);

    // Each row's title and prize labels, for tests and pictures.
    struct Row {
        std::string title;
        std::vector<std::string> labels;
        bool glow = false;
    };
    const std::vector<Row>& rows() const { return _rows; }

private:
    void addRow(uint32_t index, double y);

    double _width;
    std::vector<Row> _rows;
};

}  // namespace game
