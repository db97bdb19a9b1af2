#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace rt {
class DelayedCall;
}
namespace engine {
class JScrollContainer;
}

namespace game {

// The bonus breakdown: for every group of the `heroProperty` table, the
// player's total of each of its effects. It shows the spinner for a moment
// and then builds its content once.
class InformIncreSkin : public PanelBaseSkin {
public:
    static constexpr double DELAY_SECONDS = 0.4;

    InformIncreSkin();
    ~InformIncreSkin() override;

    // Hides the spinner and builds the content.
    void update(int id = 0);
    const std::shared_ptr<engine::JScrollContainer>& list() const { return _list; }
    // The lines shown as "label value", group titles alone.
    const std::vector<std::string>& lines() const { return _lines; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JScrollContainer> _list;
    std::shared_ptr<rt::DelayedCall> _start;
    std::vector<std::string> _lines;
};

}  // namespace game
