#pragma once

#include <cstdint>

namespace game {

// What a gem tap reports: whether that gem can be composed, its place in
// its row (0 to 3) and the row's index.
struct GemTapReport {
    bool isCan = false;
    int id = -1;
    int dataIndex = -1;
};

// The gem list's category and selected tile, which every row reads.
struct GemSelection {
    uint32_t category = 0;
    int row = -1;
    int position = -1;
};

}  // namespace game
