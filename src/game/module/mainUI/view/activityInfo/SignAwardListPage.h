#pragma once

#include <memory>

#include "engine/display/JList.h"

namespace game {

// The seven days of the sign-in preview, rows 0 to 6, as wide as the list.
class SignAwardListPage : public engine::JList {
public:
    static constexpr uint32_t ROWS = 7;

    // The list fills through a shared reference to itself, so it fills once made.
    static std::shared_ptr<SignAwardListPage> create(double width, double height);

    SignAwardListPage(double width, double height);
};

}  // namespace game
