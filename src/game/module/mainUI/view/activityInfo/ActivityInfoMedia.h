#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/mediator/PanelMediator.h"

namespace rt {
class Sprite;
}

namespace game {

class TabButton;

// The opening-activity panel: vertical tabs for the first charge (while
// charging is on and its gift pack is offered), the cumulative charge
// (while charging is on), the sign-in awards and the divine weapon, decided
// once as it opens; the first tab is selected. Pages are built on their
// first selection and kept while the panel is open.
class ActivityInfoMedia : public PanelMediator {
public:
    static constexpr double TAB_WIDTH = 160;
    static constexpr double TAB_HEIGHT = 74;
    static constexpr const char* FIRST_CHARGE = "activityInfo.firstCharge";
    static constexpr const char* TOTAL_CHARGE = "activityInfo.totalCharge";
    static constexpr const char* SIGN_AWARD = "activityInfo.signAwardPage";
    static constexpr const char* GOD_WEAPON = "activityInfo.godWeapon";

    ActivityInfoMedia();

    // The language keys of the tabs, in order.
    const std::vector<std::string>& tabs() const { return _tabs; }
    size_t selected() const { return _selected; }
    void select(size_t index);
    const std::shared_ptr<rt::Sprite>& page(size_t index) const { return _pages.at(index); }

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<rt::Sprite> makePage(const std::string& tab, double width, double height) const;

    std::vector<std::string> _tabs;
    std::vector<std::shared_ptr<TabButton>> _buttons;
    std::vector<std::shared_ptr<rt::Sprite>> _pages;
    std::shared_ptr<rt::Sprite> _area;
    size_t _selected = 0;
};

}  // namespace game
