#pragma once

#include <memory>

#include "engine/display/OnceAFrame.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JList;
}  // namespace engine

namespace game {

// Hub page 0: every member of the alliance shown, leader first, then each
// lower rank by power; filled whenever the member store has changed. A
// refresh with as many members fills again only the rows whose entry now
// names another member and the rows in view whose record or mode changed;
// one with another count fills the rows in view.
class AllianceMemberContentPage : public engine::ViewBaseSkin, public IAllianceMemberList {
public:
    static constexpr double ROW_HEIGHT = 100;
    static constexpr const char* HELP_BUTTON = "alliance:memberHelp";

    AllianceMemberContentPage(double width, double height) : ViewBaseSkin(width, height) {}

    // The member store changed (IAllianceMemberList): the list is refreshed at most once a frame.
    void updateMember() override;
    void onHelp();

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    // Also ends the profile's mail mode.
    void dispose() override;

protected:
    void initilize() override;

private:
    void refreshList();

    std::shared_ptr<engine::JList> _list;
    engine::OnceAFrame _refresh{[this] { refreshList(); }};
    std::shared_ptr<engine::JButton> _help;
    rt::ScopedListener _helpListener;
    InterFaceRegistration _registration;
};

}  // namespace game
