#pragma once

#include <memory>

#include "engine/display/JList.h"

namespace game {

// The cumulative-charge tiers of the language list, one row each, in file order.
class TotalItemPage : public engine::JList {
public:
    // The list fills through a shared reference to itself, so it fills once made.
    static std::shared_ptr<TotalItemPage> create(double width, double height);

    TotalItemPage(double width, double height);
};

}  // namespace game
