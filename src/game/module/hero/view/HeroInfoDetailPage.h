#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace rt {
class DelayedCall;
}

namespace game {

// The scrolling hero property sheet: per group of the "heroProperty" table a
// title ribbon and one line per bonus, its name right-aligned in the left
// half and its total in the right half on alternating bands. It is built
// 300 ms after it is made, from the stores of that moment, and then hides
// the waiting spinner; disposed before, it builds nothing.
class HeroInfoDetailPage : public engine::JScrollContainer {
public:
    static constexpr double MARGIN = 20, DELAY = 0.3;

    HeroInfoDetailPage(double width, double height);
    ~HeroInfoDetailPage() override;

    void update();
    bool built() const { return _built; }
    // The shown lines, "name value", group titles included, top to bottom.
    const std::vector<std::string>& lines() const { return _lines; }
    // A bonus as the sheet writes it: the whole part for a plain-number line,
    // else the shortest decimal text of the percent points and "%".
    static std::string valueText(double power, bool plainNumber);

    void dispose() override;

private:
    double _width;
    bool _built = false;
    std::vector<std::string> _lines;
    std::shared_ptr<rt::DelayedCall> _start;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
