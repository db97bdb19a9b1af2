#pragma once

#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IWarRoom.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class WarRoomPage;

// The two-tab rally view of the war room panel and of the alliance war
// page: tab 0 the attack rallies, tab 1 the defence rallies. Building it
// and every change of tab ask for the selected tab's list; the shown page
// keeps its rows until the end of the list refreshes it.
class WarRoomTabView : public rt::Sprite, public IWarRoom {
public:
    static constexpr double TAB_HEIGHT = 70;
    // The two tab buttons, for a finger.
    static constexpr const char* FORCE_TAB = "warRoom:forceTab";
    static constexpr const char* DEFENSE_TAB = "warRoom:defenseTab";

    WarRoomTabView(double width, double height);

    void updateWarRoom() override;

    int selectedIndex() const;
    void selectTab(int index);
    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<WarRoomPage>& forcePage() const { return _force; }
    const std::shared_ptr<WarRoomPage>& defensePage() const { return _defense; }

    void dispose() override;

private:
    void queryShown();

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<WarRoomPage> _force;
    std::shared_ptr<WarRoomPage> _defense;
    rt::ScopedListener _tabListener;
    InterFaceRegistration _registration;
};

}  // namespace game
