#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Sprite;
}

namespace game {

// A line of a block: the label and the value text.
struct DetailLine {
    std::string label;
    std::string value;
    bool operator==(const DetailLine&) const = default;
};

// How a block stands on its ground: its side margin and the colour of the
// lines off the yellow bands (light on a dark panel, dark on a light pop-over).
struct DetailStyle {
    double margin = 10;
    uint32_t offBandColour = 0xFFFFFF;
};

// The titled blocks of labelled numbers that the statistics list, the
// bonus breakdown and the hero's property sheet share: a red ribbon with the title, then lines 50 high
// with the label right-aligned in the left half and the value left-aligned
// in the right half, a separator between the halves and a yellow band
// behind every other line from the first.
class DetailBlocks {
public:
    static constexpr double LINE_HEIGHT = 50;
    static constexpr double MARGIN = 10;

    // Adds one block to `into` at `y` and gives the y below it.
    static double stack(rt::Sprite& into, double width, double y, const std::string& title,
                        const std::vector<DetailLine>& lines, const DetailStyle& style = {});
};

}  // namespace game
