#pragma once

#include "engine/display/JList.h"

namespace game {

// The cumulative-charge tiers of the language list, one row each, in file order.
class TotalItemPage : public engine::JList {
public:
    TotalItemPage(double width, double height);
};

}  // namespace game
