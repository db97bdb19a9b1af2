#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class GemstoneCompossDetailPage;
class TitleRed;

// The gem compose page: the gem list under its ribbon and three buttons:
// help, compose (disabled until a gem that can be composed is tapped) and
// buy gems. Compose makes one gem of the next level from four; with eight
// or more held it asks whether to compose once or all.
class GemstoneCompossPage : public engine::ViewBaseSkin {
public:
    static constexpr uint32_t GEM_MAX_LEV = 6;
    static constexpr uint32_t GEM_BOX_SORT = 405;
    static constexpr size_t HELP = 0, COMPOSE = 1, BUY = 2;
    static constexpr double BUTTON_WIDTH = 180, BUTTON_HEIGHT = 60;
    static constexpr const char* BUTTON_NAMES[3] = {"gemHelpButton", "gemComposeButton", "gemBuyButton"};

    GemstoneCompossPage(double width, double height);

    void onCompossBtn();
    const std::string& chosenId() const { return _chosenId; }
    const std::shared_ptr<GemstoneCompossDetailPage>& list() const { return _list; }
    const std::array<std::shared_ptr<engine::JButton>, 3>& buttons() const { return _buttons; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void setComposeEnabled(bool value);

    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<GemstoneCompossDetailPage> _list;
    std::array<std::shared_ptr<engine::JButton>, 3> _buttons;
    std::vector<rt::ScopedListener> _listeners;
    std::string _chosenId;
};

}  // namespace game
