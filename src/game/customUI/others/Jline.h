#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Scale9Image;
}

namespace game {

// A separator line: the scale-9 "s9_line", `w` wide and `h` high (the
// picture's height when `h` is 0).
class Jline : public engine::BaseSprite {
public:
    explicit Jline(double w, double h = 0);

    void setLineWidth(double value);
    const std::shared_ptr<rt::Scale9Image>& line() const { return _line; }

    void dispose() override;

private:
    std::shared_ptr<rt::Scale9Image> _line;
};

}  // namespace game
