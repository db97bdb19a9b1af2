#pragma once

#include "engine/display/JIcon.h"

namespace game {

// The cell of choice lists, on the item background. Make it with
// `JUnit::create<ChooseUint>()`.
class ChooseUint : public engine::JIcon {
public:
    ChooseUint();
};

}  // namespace game
