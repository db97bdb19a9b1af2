/*
 * Shows attack and defence rallies on two tab pages and keeps the lists coming. Building the view
 * and each tab change send a query for the selected side; when the rally data is ready,
 * updateWarRoom redraws the page that is then selected. Index 1 means defence throughout, and
 * other values fall back to attack.
 */
#include "game/module/warRoom/view/WarRoomTabView.h"

#include <algorithm>

#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "game/module/warRoom/view/WarRoomPage.h"
#include "runtime/text/TextField.h"

namespace game {

WarRoomTabView::WarRoomTabView(double width, double height) {
    // At least 2, so that each of the two half-width buttons is at least 1 wide.
    width = std::max(2.0, width);
    const double pageHeight = std::max(1.0, height - TAB_HEIGHT);
    auto tab = [width](const char* key, const char* name) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  TypeTexts::word(key));
        button->setName(name);
        if (const auto& label = button->textField()) label->setFontSize(30);
        return button;
    };
    _force = std::make_shared<WarRoomPage>(WarRoomPage::FORCE, width, pageHeight);
    _defense = std::make_shared<WarRoomPage>(WarRoomPage::DEFENSE, width, pageHeight);
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    addChild(_tabs);
    _tabs->addButtonsAndPages({tab("warRoom.warForce", FORCE_TAB), tab("warRoom.warDefense", DEFENSE_TAB)},
                              {_force, _defense});
    _tabs->movePageTo();
    // Registered before the first query goes out, so that its answer finds this view listening.
    _registration = InterFaceRegistration(this);
    queryShown();
    // Added last: a change event raised while the tabs are set up sends no extra query.
    _tabListener = _tabs->addEventListener("change", [this](rt::Event&) { queryShown(); });
}

int WarRoomTabView::selectedIndex() const {
    return _tabs ? _tabs->selectedIndex() : 0;
}

void WarRoomTabView::selectTab(int index) {
    // Choosing the tab already selected does nothing, so it asks for no fresh list.
    if (_tabs && index != selectedIndex()) _tabs->setSelectedIndex(index);
}

void WarRoomTabView::queryShown() {
    if (selectedIndex() == 1)
        WarRoomNetLogic::queryDefRally();
    else
        WarRoomNetLogic::queryAtkRally();
}

void WarRoomTabView::updateWarRoom() {
    // A negative index is raised to 0 before the cast, which would turn -1 into 4294967295.
    const int index = std::max(0, selectedIndex());
    const auto& page = index == 1 ? _defense : _force;
    if (page) page->refreshList(uint32_t(index));
}

void WarRoomTabView::dispose() {
    // Both callbacks use this view, so they are cut before the tabs and pages go.
    _registration.reset();
    _tabListener.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _force.reset();
    _defense.reset();
    rt::Sprite::dispose();
}

}  // namespace game
