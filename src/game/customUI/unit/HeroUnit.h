#pragma once

#include <memory>

#include "engine/display/JIcon.h"
#include "runtime/display/Image.h"

namespace game {

// The hero portrait cell; its selection frame always has the background's
// size. Make it with `JUnit::create<HeroUnit>()`.
class HeroUnit : public engine::JIcon {
public:
    HeroUnit();

private:
    explicit HeroUnit(const std::shared_ptr<rt::Image>& background);
};

}  // namespace game
