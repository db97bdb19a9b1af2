#pragma once

#include "engine/display/JUnit.h"

namespace game {

// One star of a general: dark while unlit; a lit star is the cell's
// disabled look (bright). Make it with `JUnit::create<GeneralStar>()`.
class GeneralStar : public engine::JUnit {
public:
    static constexpr const char* DARK = "img_generalsStarDark";
    static constexpr const char* BRIGHT = "img_generalsStarBright";

    GeneralStar();

    bool lit() const { return !enabled(); }
    void setLit(bool value) { setEnabled(!value); }
};

}  // namespace game
