#pragma once

#include <string>
#include <vector>

#include "game/customUI/others/DetailBlocks.h"
#include "runtime/display/Sprite.h"

namespace game {

// One block of the alliance statistics page: its title over its name and
// value rows (see DetailBlocks); an empty block shows its title alone.
class AllianceDetailContentDataPage : public rt::Sprite {
public:
    enum Block : int { POWER = 0, NOMAL = 1, TOP = 2 };

    AllianceDetailContentDataPage(double width, std::string title);

    // Redraws the block from the stores: 0 the members, 1 the data lines, 2 the top lists.
    void updataDetail(int block);
    double currentH() const { return _currentH; }
    // The rows drawn at the last fill.
    const std::vector<DetailLine>& lines() const { return _lines; }

private:
    double _width;
    std::string _title;
    double _currentH = 0;
    std::vector<DetailLine> _lines;
};

}  // namespace game
