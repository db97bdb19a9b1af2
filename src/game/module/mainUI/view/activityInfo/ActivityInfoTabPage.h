#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Image;
}

namespace engine {
class ITabPage;
class JTabButtonPage;
}  // namespace engine

namespace game {

class TabButton;

// The panel's tab area: a column of tab buttons at the left with a divider
// along its right edge, and the pages to the right. The tabs are decided
// once: the first charge while charging is on and its gift pack is offered,
// the cumulative charge while charging is on, then always the sign-in
// awards and the divine weapon. The first tab is selected.
class ActivityInfoTabPage : public rt::Sprite {
public:
    static constexpr double TAB_WIDTH = 160;
    static constexpr double TAB_HEIGHT = 74;
    static constexpr const char* FIRST_CHARGE = "activityInfo.firstCharge";
    static constexpr const char* TOTAL_CHARGE = "activityInfo.totalCharge";
    static constexpr const char* SIGN_AWARD = "activityInfo.signAwardPage";
    static constexpr const char* GOD_WEAPON = "activityInfo.godWeapon";
    static constexpr const char* DIVIDER = "img_tabLine";

    // The language keys of the tabs that apply now, in order.
    static std::vector<std::string> tabKeys();

    ActivityInfoTabPage(double width, double height);

    const std::vector<std::string>& tabs() const { return _tabs; }
    size_t selected() const;
    void select(size_t index);
    const std::vector<std::shared_ptr<engine::ITabPage>>& pages() const;
    const std::vector<std::shared_ptr<TabButton>>& buttons() const { return _buttons; }
    const std::shared_ptr<rt::Image>& divider() const { return _divider; }

    void dispose() override;

private:
    std::shared_ptr<engine::ITabPage> makePage(const std::string& tab, double width, double height) const;

    std::vector<std::string> _tabs;
    std::vector<std::shared_ptr<TabButton>> _buttons;
    std::shared_ptr<engine::JTabButtonPage> _area;
    std::shared_ptr<rt::Image> _divider;
};

}  // namespace game
