/*
 * Creates the hosted view at the page's size in build, shows it at once, and disposes it before
 * the base page.
 */
#include "game/module/mainUI/view/activityInfo/GodWeaponPage.h"

#include "game/module/godWeapon/view/GodWeaponAlertRender.h"

namespace game {

GodWeaponPage::GodWeaponPage(double width, double height) : ActivityTabPage(width, height) {}

void GodWeaponPage::build() {
    _render = std::make_shared<GodWeaponAlertRender>(_width, _height);
    addChild(_render);
    _render->showRender();
}

void GodWeaponPage::dispose() {
    if (isDisposed()) return;
    if (_render) _render->dispose();
    // The accessor returns null from here on.
    _render.reset();
    ActivityTabPage::dispose();
}

}  // namespace game
