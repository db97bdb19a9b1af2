#pragma once

#include <memory>

#include "game/module/mainUI/view/activityInfo/ActivityTabPage.h"

namespace game {

class GodWeaponAlertRender;

// The divine-weapon tab: hosts the divine-weapon view at the page's size,
// which asks for its list as the tab first shows.
class GodWeaponPage : public ActivityTabPage {
public:
    GodWeaponPage(double width, double height);

    // Not `render`: that name is the display object's drawing.
    const std::shared_ptr<GodWeaponAlertRender>& weaponView() const { return _render; }

    void dispose() override;

protected:
    void build() override;

private:
    std::shared_ptr<GodWeaponAlertRender> _render;
};

}  // namespace game
