#pragma once

#include "engine/display/JList.h"

namespace game {

// The march queue's virtual list: rows the list width less 20 px wide and
// a fifth of its height high, so about five show at a time.
class ArmyMarchingList : public engine::JList {
public:
    static constexpr int SIDE_MARGIN = 10;

    ArmyMarchingList(double width, double height);
};

}  // namespace game
